// One scale factor for the whole run, chosen so that every window of fixed pixel layout fits the screen,
// and the places that keep a window fully on screen.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ScreenFit {

// What a window manager's frame adds to a window's client area, in device pixels, as the layouts were
// drawn with (a title bar and borders).
inline constexpr QSize FrameAllowance{16, 39};

// The factor that makes windows of these client sizes (layout pixels), each with a frame, fit an area of
// this many device pixels: the desktop's own scale where they fit at it, else the largest that fits,
// in hundredths, rounded down; never above the desktop's.
double chooseScale(QSize availableDevicePixels, double desktopScale, const QList<QSize>& clientSizes);

// Where a window of this outer size goes in the area: at the wanted place where it fits there whole,
// else centred; a window larger than the area keeps its top-left corner in it.
QPoint place(const QRect& area, const QSize& outerSize, const QPoint& wanted);

// Where a top-level window with this client size goes on its screen's available area (see place); the frame
// counted as the allowance, or as the window's own where it has been shown already.
QPoint placeOnScreen(const QWidget& window, const QSize& clientSize, const QPoint& wanted);

// Sets the run's scale for windows of these client sizes on the primary screen, and has Qt's own widgets
// painted at it (scaleQtWidgetsToDevice). Call after the application object exists and before any window is
// made.
void scaleToFit(const QList<QSize>& clientSizes);

} // namespace ScreenFit
