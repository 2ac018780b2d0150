// The layouts' font faces at their pixel heights, drawn in their installed metric twins.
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

// A font of the given face whose character height (internal leading excluded) is pixelHeight. "Times New
// Roman" and "MS Sans Serif" give their installed twins, Liberation Serif and Liberation Sans.
QFont font(const QString& face, int pixelHeight, bool bold = false, bool italic = false);
QFont font(const Style& style);
} // namespace Fonts
