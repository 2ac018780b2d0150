// A window just shown by a click lets the rest of a double-click pass without effect.
#include "toolkit/ClickThrough.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QShowEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

void ClickThrough::guard(QWidget* window)
{
    // The window is the parent, so the filter is deleted with it and needs no other owner.
    new ClickThrough(window);
}

ClickThrough::ClickThrough(QWidget* window) : QObject(window), m_window(window)
{
    // The click that shows the window is on another window: only the program sees both.
    QGuiApplication::instance()->installEventFilter(this);
}

bool ClickThrough::isOnWindow(const QObject* watched) const
{
    // An application filter meets one press first on the QWindow and then on a widget, so both
    // must count, child widgets included.
    if (watched == m_window->windowHandle())
        return true;
    return watched->isWidgetType() && static_cast<const QWidget*>(watched)->window() == m_window;
}

bool ClickThrough::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Show && watched == m_window && !event->spontaneous()) {
        // Without an earlier click this stays empty and no press is held back.
        m_shownAfter = m_lastClick;
        m_swallowing = false;
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseButtonRelease)
        return false;
    const quint64 time = static_cast<QMouseEvent*>(event)->timestamp();
    // With a click at 1000 and an interval of 400, a press at 1300 is swallowed; one at 1400
    // passes and ends the watch until the next show.
    if (m_shownAfter && isOnWindow(watched)) {
        if (type == QEvent::MouseButtonRelease) {
            if (m_swallowing) {
                // Swallowing lasts until the last held button is up.
                m_swallowing = static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
                return true;
            }
        } else if (time >= *m_shownAfter
                   && time - *m_shownAfter < quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval())) {
            m_swallowing = true;
            return true;
        } else {
            m_shownAfter.reset();
        }
    }
    if (type != QEvent::MouseButtonDblClick)
        m_lastClick = time;
    return false;
}
