// A top-level window over a fixed pixel layout that can follow the bounding box of its visible controls.
#include "FitWindow.h"

#include <QChildEvent>
#include <QEvent>

FitWindow::FitWindow(QWidget* parent) : QWidget(parent) {}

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

void FitWindow::refit()
{
    // Hidden controls do not count; the box always starts at the window's origin.
    QRect box;
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isHidden() && !widget->isWindow())
            box |= widget->geometry();
    }
    const QSize size(qMax(1, box.right() + 1), qMax(1, box.bottom() + 1));
    if (size != minimumSize() || size != maximumSize())
        setFixedSize(size);
}
