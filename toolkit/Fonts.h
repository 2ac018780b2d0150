// The layouts' font faces at their pixel heights, with metric twins where the faces are not installed.
#pragma once

#include <QFont>

#include <future>

namespace Fonts {
// Reads the system's font configuration on another thread, before the application object exists; the
// first font the screens ask for finds it read. Keep the result until the application object is made.
std::future<void> readConfigurationAhead();
// Maps "Times New Roman" and "MS Sans Serif" to their installed twins; call once after the application exists.
void registerSubstitutes();
// A font of the given face whose character height (internal leading excluded) is pixelHeight.
QFont font(const QString& face, int pixelHeight, bool bold = false, bool italic = false);
} // namespace Fonts
