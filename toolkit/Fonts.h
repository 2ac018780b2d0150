// The layouts' font faces at their pixel heights, with metric twins where the faces are not installed.
#pragma once

#include <QFont>

namespace Fonts {
// A face at a pixel height, as a layout names it.
struct Style {
    const char* face;
    int pixelHeight;
    bool bold = false;
    bool italic = false;
};

// Maps "Times New Roman" and "MS Sans Serif" to their installed twins; call once after the application exists.
void registerSubstitutes();
// A font of the given face whose character height (internal leading excluded) is pixelHeight.
QFont font(const QString& face, int pixelHeight, bool bold = false, bool italic = false);
QFont font(const Style& style);
} // namespace Fonts
