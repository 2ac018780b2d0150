// Undo and redo as a list of editor states.
#include "EditHistory.h"

// Keeps whole states in a vector, with one index for the current step and an optional one for the
// saved step.
void EditHistory::start(krossword::EditorState state)
{
    m_steps.assign(1, Step{std::move(state), Alone});
    m_at = 0;
    m_clean = 0;
}

void EditHistory::push(krossword::EditorState state, int key)
{
    m_steps.resize(m_at + 1);
    // The saved step was just cut off; its index would otherwise come to mean a different state.
    if (m_clean && *m_clean > m_at)
        m_clean.reset();
    // Step 0, the state as opened, is never overwritten.
    if (key != Alone && m_at > 0 && m_steps[m_at].key == key && !isClean()) {
        m_steps[m_at].state = std::move(state);
        return;
    }
    m_steps.push_back(Step{std::move(state), key});
    ++m_at;
}

void EditHistory::undo()
{
    if (canUndo())
        --m_at;
}

void EditHistory::redo()
{
    if (canRedo())
        ++m_at;
}
