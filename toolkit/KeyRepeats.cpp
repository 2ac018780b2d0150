// A press at the very moment its key was released is the window system's repeat.
#include "toolkit/KeyRepeats.h"

#include <QKeyEvent>

namespace {
// Nobody presses a key again within this long of letting it go; a split repeat pair comes within it even
// in a program held up by a busy computer.
constexpr qint64 RepeatGapMs = 20;
} // namespace

void KeyRepeats::released(const QKeyEvent& event)
{
    m_key = event.key();
    m_time = event.timestamp();
    m_releasedAt.start();
}

bool KeyRepeats::isRepeat(const QKeyEvent& event) const
{
    if (event.isAutoRepeat())
        return true;
    if (event.key() != m_key || !m_releasedAt.isValid())
        return false;
    // Events made by the program itself carry no time.
    if (m_time != 0 && event.timestamp() == m_time)
        return true;
    return m_releasedAt.elapsed() < RepeatGapMs;
}
