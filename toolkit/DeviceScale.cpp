// Painting controls at the run's scale where Qt's painter falls short: below 1, and at fractions above 1.
#include "toolkit/DeviceScale.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include <cmath>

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

void snapPainterToDevicePixels(QPainter& painter, const QWidget& widget)
{
    const qreal ratio = widget.devicePixelRatioF();
    if (ratio <= 1.0 || ratio == std::floor(ratio) || widget.width() <= 0 || widget.height() <= 0)
        return;
    const QTransform device = painter.deviceTransform();
    const QPointF origin = device.map(QPointF(0, 0));
    const QPointF end = device.map(QPointF(widget.width(), widget.height()));
    const QPointF snappedOrigin(std::round(origin.x()), std::round(origin.y()));
    const QPointF snappedEnd(std::round(end.x()), std::round(end.y()));
    const QTransform snapped((snappedEnd.x() - snappedOrigin.x()) / widget.width(), 0, 0,
                             (snappedEnd.y() - snappedOrigin.y()) / widget.height(), snappedOrigin.x(),
                             snappedOrigin.y());
    painter.setWorldTransform(snapped * device.inverted());
}

QPen linePen(const QColor& colour, const QWidget& widget)
{
    // Width 0 is Qt's cosmetic pen: one device pixel whatever the transform.
    return QPen(colour, widget.devicePixelRatioF() < 1.0 ? 0 : 1);
}

namespace {

// Takes the paint events of Qt's own widgets below a ratio of 1 and paints each widget again through a scaled
// painter, from inside its own paint event, as Qt renders a widget into a transformed painter.
class QtWidgetScaler : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_rendering || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // The toolkit's controls scale their own painting; Qt's classes are the ones named Q....
        if (widget->devicePixelRatioF() >= 1.0 || !QByteArray(widget->metaObject()->className()).startsWith('Q'))
            return false;
        QPainter painter(widget);
        scalePainterToDevice(painter, *widget);
        m_rendering = true;
        // The widget is in its paint event already: rendering it there paints it again, which Qt would take
        // for a repaint inside a repaint.
        widget->setAttribute(Qt::WA_WState_InPaintEvent, false);
        widget->render(&painter, QPoint(), static_cast<QPaintEvent*>(event)->region(), QWidget::DrawWindowBackground);
        widget->setAttribute(Qt::WA_WState_InPaintEvent, true);
        m_rendering = false;
        return true;
    }

private:
    bool m_rendering = false;
};

} // namespace

void scaleQtWidgetsToDevice()
{
    QCoreApplication* application = QCoreApplication::instance();
    const QString name = QStringLiteral("QtWidgetScaler");
    if (application->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* scaler = new QtWidgetScaler;
    scaler->setObjectName(name);
    scaler->setParent(application);
    application->installEventFilter(scaler);
}
