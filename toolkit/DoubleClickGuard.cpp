// The rest of a double-click on a button passes without effect once a click has asked for it.
#include "toolkit/DoubleClickGuard.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

DoubleClickGuard::DoubleClickGuard(QAbstractButton* button) : QObject(button)
{
    button->installEventFilter(this);
}

void DoubleClickGuard::passRestOfDoubleClick()
{
    m_passAfter = m_clickRelease;
}

bool DoubleClickGuard::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Whatever clicks now is the keyboard's.
        m_clickRelease.reset();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const quint64 time = static_cast<QMouseEvent*>(event)->timestamp();
        m_clickRelease.reset();
        if (m_passAfter && time >= *m_passAfter
            && time - *m_passAfter < quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval())) {
            m_swallowing = true;
            return true;
        }
        m_passAfter.reset();
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (m_swallowing) {
            m_swallowing = static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
            return true;
        }
        // The button clicks while it handles this release, after the filter.
        m_clickRelease = static_cast<QMouseEvent*>(event)->timestamp();
        return false;
    default:
        return false;
    }
}
