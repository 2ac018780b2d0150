// The checker on the set as the editor holds it, in memory: its findings as lines of the findings list,
// each on the field it is about.
#pragma once

#include "editor/state/EditorState.h"

#include "checker/SetChecker.h"

#include <vector>

class DraftCheck {
public:
    // The checker measures captions with the game's fonts: a QGuiApplication must exist.
    DraftCheck() = default;

    // The findings on the state's draft, less what its refusals already say. With the set's grade (5..7; 0
    // where none is known), a row that misses a letter the grade's rule gives is named too.
    std::vector<krossword::ListedFinding> findings(const krossword::EditorState& state, int grade = 0) const;

private:
    krossword::SetChecker m_checker;
};
