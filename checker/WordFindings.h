// What a set's words and clues say, as a teacher reads them: a row half written, a clue without its
// number, a word asked twice, an answer printed in a clue, a word typed with Caps Lock, Cyrillic letters
// that look Latin. The game plays all of these; the pupil is the one they fail.
#pragma once

#include "SetChecker.h"

#include "crossword/Board.h"
#include "crossword/SetFiles.h"

#include <string>
#include <vector>

namespace krossword {

// One crossword of a set as read, and the set folder its findings point at.
struct StageFile {
    std::string folder;
    int stage; // 1..3
    StageText text;
};

// The word of a row: its cells after the row number, up to the first blocked cell.
std::string rowWord(const std::string& answerRow);

// Rows with a word but no clue or a clue but no word, clues without their "N." number, words typed in
// capitals, and answers that stand in a clue of the same crossword.
void checkStageWords(const StageFile& stage, std::vector<Finding>& findings);

// A word asked twice in the set, in one crossword or in two.
void checkRepeatedWords(const std::vector<StageFile>& stages, std::vector<Finding>& findings);

// Cyrillic letters in a file: in lines that hold UTF-8, or bytes that a Windows-1251 (Cyrillic) save made
// of Cyrillic letters that look Latin. One finding a line.
void checkLookAlikes(const LineBuffer& lines, std::size_t wanted, bool utf8, const std::string& folder, int stage,
                     std::vector<Finding>& findings);

} // namespace krossword
