// The desktop colours the layouts name, fixed to the shades of a stock Windows 10 desktop.
#pragma once

#include <QColor>
#include <QPalette>

namespace SystemColors {
inline const QColor BtnFace{240, 240, 240};
inline const QColor Window{255, 255, 255};
inline const QColor WindowText{0, 0, 0};
inline const QColor Highlight{0, 120, 215};
inline const QColor HighlightText{255, 255, 255};
inline const QColor GradientActiveCaption{185, 209, 234};
inline const QColor BevelLight{255, 255, 255};
inline const QColor BevelShadow{160, 160, 160};
inline const QColor Light3D{227, 227, 227};
inline const QColor DarkShadow3D{105, 105, 105};
inline const QColor GrayText{109, 109, 109};
inline const QColor InfoBk{255, 255, 225};
inline const QColor Silver{192, 192, 192};
inline const QColor Gray{128, 128, 128};

// Every role of every colour group from the colours above: a window given it looks the same whatever
// palette the desktop's theme hands the application.
QPalette palette();
} // namespace SystemColors
