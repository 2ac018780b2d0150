// A top-level window over a fixed pixel layout that can follow the bounding box of its visible controls.
#include "FitWindow.h"

#include "toolkit/DeviceScale.h"

#include <QChildEvent>
#include <QEvent>
#include <QPainter>

FitWindow::FitWindow(QWidget* parent) : QWidget(parent)
{
    // paintEvent fills every pixel; Qt's own background fill is not scaled below a ratio of 1.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FitWindow::fitToControls()
{
    m_fitting = true;
    for (QObject* child : children())
        if (child->isWidgetType())
            child->installEventFilter(this);
    refit();
}

void FitWindow::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    if (m_fitting && event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
}

bool FitWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        refit();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FitWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    scalePainterToDevice(painter, *this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
}

void FitWindow::refit()
{
    // Hidden controls do not count; the box always starts at the window's origin.
    QRect box;
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isHidden() && !widget->isWindow())
            box |= widget->geometry();
    }
    // A caption tens of thousands of characters long would ask for a window no window system can map and a
    // backing store of gigabytes; past this the window stops growing and the caption is cut off.
    constexpr int MaxExtent = 8192;
    const QSize size(qBound(1, box.right() + 1, MaxExtent), qBound(1, box.bottom() + 1, MaxExtent));
    if (size != minimumSize() || size != maximumSize())
        setFixedSize(size);
}
