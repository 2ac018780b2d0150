// A click through the window at a time of the test's choosing, as the window system hands clicks over: the
// press at time, its release 40 ms later. Double-click rules read these times, not the clock.
#pragma once

#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>
#include <QtTest>

inline void timedClick(QWidget* widget, QPoint at, int time)
{
    QWindow* window = widget->window()->windowHandle();
    const QPointF local = widget->mapTo(widget->window(), at);
    const QPointF global = window->mapToGlobal(local);
    qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, time);
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {},
                        time + 40);
}

// The rows of a next press after a click: the second click of a double-click, the double-click interval's
// last moment, and the interval over (the only one that takes effect).
inline void nextPressRows()
{
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::addColumn<int>("after"); // ms from the click's release to the next press
    QTest::addColumn<bool>("takesEffect");
    QTest::newRow("second click of a double-click") << 150 << false;
    QTest::newRow("last moment of the double-click interval") << interval - 1 << false;
    QTest::newRow("once the interval is over") << interval << true;
}
