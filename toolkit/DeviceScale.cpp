// Painting a control at a scale below 1, which Qt's painter leaves out.
#include "toolkit/DeviceScale.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

void scalePainterToDevice(QPainter& painter, const QWidget& widget)
{
    const qreal ratio = widget.devicePixelRatioF();
    if (ratio >= 1.0)
        return;
    // The painter maps p to p + offset; the device wants ratio * (p + offset).
    const QTransform device = painter.deviceTransform();
    painter.setWorldTransform(
        QTransform(ratio, 0, 0, ratio, device.dx() * (ratio - 1.0), device.dy() * (ratio - 1.0)));
}

QPen linePen(const QColor& colour, const QWidget& widget)
{
    // Width 0 is Qt's cosmetic pen: one device pixel whatever the transform.
    return QPen(colour, widget.devicePixelRatioF() < 1.0 ? 0 : 1);
}
