// An antialiased ellipse with a one-pixel outline; outside the ellipse the parent shows through.
#include "Shape.h"

#include "toolkit/DeviceScale.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

class ShapeAccessible : public QAccessibleWidget {
public:
    explicit ShapeAccessible(Shape* shape) : QAccessibleWidget(shape) {}

    QAccessible::Role role() const override { return shape()->accessibleRole(); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && shape()->namedBy())
            return shape()->namedBy()->text();
        return QAccessibleWidget::text(kind);
    }

private:
    Shape* shape() const { return static_cast<Shape*>(widget()); }
};

} // namespace

Shape::Shape(const QColor& fill, const QColor& outline, QWidget* parent)
    : QWidget(parent), m_fill(fill), m_outline(outline)
{
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    scalePainterToDevice(painter, *this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_outline, 1));
    painter.setBrush(m_fill);
    // The pen is centred on the path: half a pixel in keeps the whole outline inside the box.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

QAccessibleInterface* Shape::accessibleFactory(const QString& className, QObject* object)
{
    auto* shape = className == QLatin1String("Shape") ? qobject_cast<Shape*>(object) : nullptr;
    return shape ? new ShapeAccessible(shape) : nullptr;
}
