// The terminal a program's text goes to when it was started from one.
#pragma once

namespace Console {
// On Windows a windowed program has no console of its own: when started from a terminal it writes to
// that terminal's console. Elsewhere standard output already goes there, and this does nothing.
void attachToParent();
} // namespace Console
