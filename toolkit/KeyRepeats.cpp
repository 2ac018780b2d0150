// A press at the very moment its key was released is the window system's repeat.
#include "toolkit/KeyRepeats.h"

#include <QKeyEvent>

void KeyRepeats::released(const QKeyEvent& event)
{
    m_key = event.key();
    m_time = event.timestamp();
}

bool KeyRepeats::isRepeat(const QKeyEvent& event) const
{
    // Events made by the program itself carry no time.
    return event.isAutoRepeat() || (m_time != 0 && event.key() == m_key && event.timestamp() == m_time);
}
