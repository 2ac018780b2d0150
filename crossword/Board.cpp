// The board of a stage and its rules: the grid fill, the cursor, typing and whether the board is solved.
#include "Board.h"

#include <algorithm>

namespace krossword {

StageText stageFromLines(const LineBuffer& lines)
{
    StageText stage;
    for (std::size_t r = 0; r < RowCount; ++r) {
        stage.answerRows[r] = lines.line(r);
        stage.maskRows[r] = lines.line(RowCount + r);
    }
    for (std::size_t i = 0; i < ClueCount; ++i)
        stage.clues[i] = lines.line(2 * RowCount + i);
    return stage;
}

SayingText sayingFromLines(const LineBuffer& lines)
{
    SayingText saying;
    for (std::size_t i = 0; i < SayingLineCount; ++i)
        saying[i] = lines.line(i);
    return saying;
}

// An empty result compares unequal to every character, so callers can test it against '0' or '1'
// without checking first.
std::optional<char> rowChar(const std::string& row, int col)
{
    if (col < 0 || static_cast<std::size_t>(col) >= row.size())
        return std::nullopt;
    return row[static_cast<std::size_t>(col)];
}

std::optional<std::string> filledCellText(const RowTexts& answerRows, const RowTexts& maskRows, int col, int row)
{
    const auto r = static_cast<std::size_t>(row);
    const std::optional<char> mask = rowChar(maskRows[r], col);
    if (mask == '1') {
        const std::optional<char> answer = rowChar(answerRows[r], col);
        // A given cell beyond the end of its answer row becomes empty text, which solved() never
        // accepts.
        return answer ? std::string(1, *answer) : std::string();
    }
    if (mask == '0')
        return std::string(" ");
    // A mask row too short to reach this column also ends here.
    return std::nullopt;
}

std::optional<std::string> typedCellText(unsigned char typed)
{
    constexpr unsigned char Backspace = 8;
    constexpr unsigned char Delete = 127;
    if (typed == Backspace)
        return std::string(" ");
    // The byte is unsigned, so codes from 128 up pass as text; as negative chars they would fail
    // the test against 32.
    if (typed < 32 || typed == Delete)
        return std::nullopt;
    return std::string(1, static_cast<char>(typed));
}

void Board::moveCursor(Move move)
{
    switch (move) {
    case Move::Left: --CursorCol; break;
    case Move::Up: --CursorRow; break;
    case Move::Right: ++CursorCol; break;
    case Move::Down: ++CursorRow; break;
    case Move::None: break;
    }
    // Clamping follows the step: Left from column 0 gives -1, then 1.
    CursorCol = std::clamp(CursorCol, 1, ColCount - 1);
    CursorRow = std::clamp(CursorRow, 0, RowCount - 1);
}

bool Board::cursorCellOpen() const
{
    return rowChar(MaskRows[static_cast<std::size_t>(CursorRow)], CursorCol) == '0';
}

void Board::takeStage(const StageText& stage)
{
    // The rows are stored first because the fill below reads the members.
    AnswerRows = stage.answerRows;
    MaskRows = stage.maskRows;
    for (int row = 0; row < RowCount; ++row)
        for (int col = 0; col < ColCount; ++col)
            if (auto text = filledCellText(AnswerRows, MaskRows, col, row))
                setCell(col, row, std::move(*text));
}

bool Board::solved() const
{
    for (int row = 0; row < RowCount; ++row)
        for (int col = 0; col < ColCount; ++col) {
            const std::string& text = cell(col, row);
            // The size test guards text[0]. Column 0 and given cells count too, and an answer row
            // under ten characters can never be solved.
            if (text.size() != 1 || rowChar(AnswerRows[static_cast<std::size_t>(row)], col) != text[0])
                return false;
        }
    return true;
}

} // namespace krossword
