// The layouts' font faces at their pixel heights, drawn with the faces this platform has for them.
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

// A font of the given face whose character height (internal leading excluded) is pixelHeight. On Linux
// "Times New Roman" and "MS Sans Serif" give their metric twins, Liberation Serif and Liberation Sans.
QFont font(const QString& face, int pixelHeight, bool bold = false, bool italic = false);
QFont font(const Style& style);
} // namespace Fonts
