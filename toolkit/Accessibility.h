// The toolkit's controls as a screen reader meets them.
#pragma once

namespace Accessibility {
// Installs the interfaces of the grid, the labels and the shapes. Called once at start, before any control
// exists, so none is ever given Qt's plain interface first.
void installFactories();
} // namespace Accessibility
