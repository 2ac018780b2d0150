// How the editor turns a typed word into a board row: the cells, the given letters, the two row texts.
#pragma once

#include "crossword/Board.h"

#include <QString>

#include <string>

namespace krossword {

// Column 0 holds the row number, so a word has nine cells at most.
inline constexpr int MaxWordCells = ColCount - 1;

// Text typed into a field, as the bytes a set file holds, or why it cannot be.
struct Typed {
    std::string bytes;
    QString problem; // empty where the text can be saved
};

// A mark typed for the apostrophe of oʻ, gʻ and the sign: ' ` ʻ ʼ ‘ ’.
bool apostropheMark(QChar typed);

// A word as cells: surrounding spaces dropped; the marks of oʻ and gʻ (ʻ ʼ ‘ ’ `) become the sets'
// apostrophe, a cell of its own. Refused: more than nine cells, spaces, '#', and what Windows-1252 lacks.
Typed wordFromTyped(const QString& typed);
// A clue or saying line: kept as typed; refused only where Windows-1252 lacks a character.
Typed lineFromTyped(const QString& typed);

// A cell the pupil is never asked to type: the apostrophe, and a capital (a name's first letter), which
// would need Shift.
bool alwaysGiven(char cell);

// The given cells ('1') and open cells ('0') of a word by its grade's rule in the catalogue (GradeRules),
// always-given cells besides.
std::string proposedGiven(const std::string& word, int grade);

// The teacher's given marks with the grade rule's added: proposing never takes a given letter away.
std::string withProposed(const std::string& word, const std::string& given, int grade);

// Keeps the given marks the word's cells can have: one a cell, and the always-given cells given.
std::string fittedGiven(const std::string& word, const std::string& given);

// "3buxoro###": the row number, the word, '#' up to ten cells.
std::string answerRow(int row, const std::string& word);
// "1100000111": the row number given, the word's marks, the blocked cells given.
std::string maskRow(const std::string& given);

} // namespace krossword
