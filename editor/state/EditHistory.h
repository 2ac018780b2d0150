// Undo and redo as a list of editor states: each step is the whole state after it. The set is small, and
// a whole value cannot drift from what the pages showed.
#pragma once

#include "editor/state/EditorState.h"

#include <optional>
#include <vector>

class EditHistory {
public:
    // Steps with this key never join the step before.
    static constexpr int Alone = -1;

    // A set opened: its state, nothing to undo, and saved.
    void start(krossword::EditorState state);
    const krossword::EditorState& current() const { return m_steps[m_at].state; }

    // The state after a change. A step with the key of the step before joins it (typing in one field is one
    // step until another field or the board changes), except right after a save: what was saved stays a
    // step to go back to. Steps undone before are dropped.
    void push(krossword::EditorState state, int key = Alone);

    bool canUndo() const { return m_at > 0; }
    bool canRedo() const { return m_at + 1 < m_steps.size(); }
    void undo();
    void redo();

    // Whether the state is the one last saved (or opened).
    bool isClean() const { return m_clean == m_at; }
    void setClean() { m_clean = m_at; }

private:
    struct Step {
        krossword::EditorState state;
        int key;
    };
    std::vector<Step> m_steps{Step{{}, Alone}};
    std::size_t m_at = 0;
    std::optional<std::size_t> m_clean = 0;
};
