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
// numbers ("1.", "2)") before the word or the clue are dropped. A line without a separator is a word
// without a clue.
std::vector<PastedRow> parseWordList(const QString& text);

// "3. Savol": a clue with its row's number, as the sets write it.
QString numberedClue(int row, const QString& clue);

} // namespace krossword
