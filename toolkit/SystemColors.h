// The desktop colours the layouts name, fixed to the shades of a stock Windows 10 desktop.
#pragma once

#include <QColor>

namespace SystemColors {
inline const QColor BtnFace{240, 240, 240};
inline const QColor Window{255, 255, 255};
inline const QColor WindowText{0, 0, 0};
inline const QColor Highlight{0, 120, 215};
inline const QColor HighlightText{255, 255, 255};
inline const QColor GradientActiveCaption{185, 209, 234};
inline const QColor BevelLight{255, 255, 255};
inline const QColor BevelShadow{160, 160, 160};
inline const QColor Silver{192, 192, 192};
inline const QColor Gray{128, 128, 128};
} // namespace SystemColors
