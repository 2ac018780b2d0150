// The board of a stage and its rules: the rows read from a stage file, the 70 cells, the one cursor, the grid
// fill, typing and whether the board is solved.
#pragma once

#include "SetFiles.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace krossword {

inline constexpr int ColCount = 10;
inline constexpr int RowCount = 7;
inline constexpr int ClueCount = 7;
inline constexpr int SayingLineCount = 3;
inline constexpr int StageLineCount = 2 * RowCount + ClueCount;

// What a key does to the cursor. A key that is no arrow moves it by nothing but is clamped all the same:
// the first key of all lifts the cursor from column 0 to column 1.
enum class Move { None, Left, Up, Right, Down };

// Entry r belongs to grid row r.
using RowTexts = std::array<std::string, RowCount>;

// One stage file as loading uses it.
struct StageText {
    RowTexts answerRows;
    RowTexts maskRows;
    std::array<std::string, ClueCount> clues;
};

using SayingText = std::array<std::string, SayingLineCount>;

StageText stageFromLines(const LineBuffer& lines);
SayingText sayingFromLines(const LineBuffer& lines);

// A cell holding exactly this text is blocked: the board shows it as a grey box, out of play. A given
// answer character '#' puts it there.
inline constexpr std::string_view BlockedCell = "#";
inline bool blockedCell(std::string_view text) { return text == BlockedCell; }

// Character number col + 1 of a row text, if the row is that long.
std::optional<char> rowChar(const std::string& row, int col);

// What loading leaves in cell (col, row): the answer character for a given cell ("1"), a space for an
// open cell ("0"), nothing for any other mask character (the cell keeps its text).
std::optional<std::string> filledCellText(const RowTexts& answerRows, const RowTexts& maskRows, int col, int row);

// What a typed byte puts into an open cell. Backspace clears the cell to the space loading gives
// an open cell; no other control character is ever stored, since it looks empty and is never right.
std::optional<std::string> typedCellText(unsigned char typed);

// The stage's rows, the 70 cells as the pupil sees them and the one cursor.
class Board {
public:
    RowTexts AnswerRows;
    RowTexts MaskRows;
    int CursorRow = 0;
    int CursorCol = 0;

    // Cell texts are bytes, addressed column first, col 0..9 and row 0..6.
    const std::string& cell(int col, int row) const { return m_cells[cellIndex(col, row)]; }
    void setCell(int col, int row, std::string text) { m_cells[cellIndex(col, row)] = std::move(text); }

    // Moves the cursor by one arrow key and keeps it on the playing cells, column 1..9, row 0..6.
    void moveCursor(Move move);
    // Only an open cell ("0" in the mask) takes a typed character.
    bool cursorCellOpen() const;
    // Takes the stage's rows and fills the cells from them; cells the masks leave alone keep their text.
    void takeStage(const StageText& stage);
    // True when every one of the 70 cells holds exactly its one answer character.
    bool solved() const;

private:
    // The one place a cell's column and row become its place in storage.
    static std::size_t cellIndex(int col, int row) { return static_cast<std::size_t>(row * ColCount + col); }

    std::array<std::string, ColCount * RowCount> m_cells;
};

} // namespace krossword
