// Telling a key held down from a key pressed again.
#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

class QKeyEvent;

// The window system repeats a held key as a release and a press at the same moment. Qt marks the pair as
// repeated only when it finds the press already waiting as it reads the release; in a busy program the press
// comes unmarked, with its release's time, or with no time at all (Xvfb's test keyboard), a moment after it.
// A control that acts once per press keeps one of these.
class KeyRepeats {
public:
    // Call with every key release the control gets.
    void released(const QKeyEvent& event);
    // Whether a key press is a repeat of a key held down.
    bool isRepeat(const QKeyEvent& event) const;

private:
    int m_key = 0;
    quint64 m_time = 0;
    QElapsedTimer m_releasedAt;
};
