// One scale factor for the whole run, and the places that keep a window fully on screen.
#include "toolkit/ScreenFit.h"

#include "toolkit/DeviceScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <cmath>

namespace ScreenFit {

double chooseScale(QSize availableDevicePixels, double desktopScale, const QList<QSize>& clientSizes)
{
    double fits = desktopScale;
    for (const QSize& client : clientSizes) {
        if (client.isEmpty())
            continue;
        const double across = double(availableDevicePixels.width() - FrameAllowance.width()) / client.width();
        const double down = double(availableDevicePixels.height() - FrameAllowance.height()) / client.height();
        fits = std::min({fits, across, down});
    }
    if (fits >= desktopScale)
        return desktopScale;
    // Whole hundredths keep the rounding of fractional pixels the same everywhere; a screen too small for
    // any sensible scale still gets one that draws something.
    return std::max(std::floor(fits * 100.0) / 100.0, 0.25);
}

QPoint place(const QRect& area, const QSize& outerSize, const QPoint& wanted)
{
    if (area.contains(QRect(wanted, outerSize)))
        return wanted;
    return {area.left() + std::max((area.width() - outerSize.width()) / 2, 0),
            area.top() + std::max((area.height() - outerSize.height()) / 2, 0)};
}

QPoint placeOnScreen(const QWidget& window, const QSize& clientSize, const QPoint& wanted)
{
    const QScreen* screen = window.screen();
    const QSize shownFrame = window.frameGeometry().size() - window.geometry().size();
    const QSize frame = !shownFrame.isEmpty()
        ? shownFrame
        : (QSizeF(FrameAllowance) / screen->devicePixelRatio()).toSize();
    return place(screen->availableGeometry(), clientSize + frame, wanted);
}

void scaleToFit(const QList<QSize>& clientSizes)
{
    // Whatever the factor: a window can also go to a screen of another ratio.
    scaleQtWidgetsToDevice();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const double desktopScale = screen->devicePixelRatio();
    const QSize available = (QSizeF(screen->availableGeometry().size()) * desktopScale).toSize();
    const double scale = chooseScale(available, desktopScale, clientSizes);
    if (scale == desktopScale)
        return;
    // The screen's ratio is the desktop's own times the global factor (1 unless QT_SCALE_FACTOR set it);
    // scaling the global factor scales the whole run, fonts, layouts and pictures alike.
    bool set = false;
    double global = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    if (!set || global <= 0)
        global = 1.0;
    QHighDpiScaling::setGlobalFactor(global * scale / desktopScale);
}

} // namespace ScreenFit
