// A key held down: its press, the window system's repeats (each a release and a press at the same moment),
// then its release. Qt marks the repeats as such, unless the program was too busy to see the pair together:
// then they come unmarked, told apart by their common time, or (Untimed: a server that gives keys no time)
// only by coming together.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMetaType>

enum class Repeats { Marked, Unmarked, Untimed };
Q_DECLARE_METATYPE(Repeats)

inline void holdKey(QWidget* widget, int key, int repeats, const QString& text = QString(),
                    Repeats marking = Repeats::Marked)
{
    // The window system's clock, in milliseconds; each event goes to whichever widget has the focus by then.
    quint64 time = 100000;
    const auto send = [&](QEvent::Type type, bool repeated) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : widget;
        QKeyEvent event(type, key, Qt::NoModifier, text, repeated && marking == Repeats::Marked);
        event.setTimestamp(marking == Repeats::Untimed ? 0 : time);
        QApplication::sendEvent(target, &event);
        // What a press brought up (another window, the focus moved) is in place before the next repeat.
        QCoreApplication::processEvents();
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i) {
        time += 33;
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    time += 20;
    send(QEvent::KeyRelease, false);
}
