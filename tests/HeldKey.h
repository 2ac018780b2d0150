// A key held down: its press, the window system's repeats (each a release and a press marked as repeated),
// then its release.
#pragma once

#include <QApplication>
#include <QKeyEvent>

inline void holdKey(QWidget* widget, int key, int repeats, const QString& text = QString())
{
    // Each event goes to whichever widget has the focus by then, as the window system's do.
    const auto send = [&](QEvent::Type type, bool repeated) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : widget;
        QKeyEvent event(type, key, Qt::NoModifier, text, repeated);
        QApplication::sendEvent(target, &event);
        // What a press brought up (another window, the focus moved) is in place before the next repeat.
        QCoreApplication::processEvents();
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
}
