// A word list pasted from a word processor or a spreadsheet, as rows of a crossword page.
#pragma once

#include <QString>

#include <vector>

namespace krossword {

struct PastedRow {
    QString word;
    QString clue; // without a number: the page numbers its rows
};

// One row a non-empty line: the word, then a tab, a dash (- – —) or a colon, then the clue. A list's own
// numbers ("1.", "2)", a spreadsheet's number column) before the word or the clue are dropped, and so is a
// first line of column names ("So'z / Savol", "Javob ⇥ Savol"). A line without a separator is a word
// without a clue.
std::vector<PastedRow> parseWordList(const QString& text);

// "3. Savol": a clue with its row's number, as the sets write it.
QString numberedClue(int row, const QString& clue);

} // namespace krossword
