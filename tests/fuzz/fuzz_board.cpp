// Any bytes as a stage file: parsing, the grid fill, the check and play on the board that comes of it.
#include "FuzzCheck.h"
#include "SolveBoard.h"
#include "crossword/Game.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace krossword;

namespace {

std::optional<char> maskAt(const StageText& stage, int col, int row)
{
    return rowChar(stage.maskRows[static_cast<std::size_t>(row)], col);
}

std::optional<char> answerAt(const StageText& stage, int col, int row)
{
    return rowChar(stage.answerRows[static_cast<std::size_t>(row)], col);
}

// A board on which the pupil typed the answer into every open cell the cursor reaches (columns 1..9):
// it is right exactly when every cell is given or open, every answer row reaches column 9, and an open
// cell in column 0 wants the space it was left with.
bool solvable(const StageText& stage)
{
    for (int row = 0; row < RowCount; ++row)
        for (int col = 0; col < ColCount; ++col) {
            const auto mask = maskAt(stage, col, row);
            const auto answer = answerAt(stage, col, row);
            if (!answer || (mask != '1' && mask != '0') || (mask == '0' && col == 0 && *answer != ' '))
                return false;
        }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LineBuffer lines(text, StageLineCount);
    const StageText stage = stageFromLines(lines);
    for (std::size_t i = 0; i < ClueCount; ++i)
        FUZZ_CHECK(stage.clues[i] == lines.line(2 * RowCount + i));
    const SayingText saying = sayingFromLines(LineBuffer(text, SayingLineCount));
    FUZZ_CHECK(saying[0] == stage.answerRows[0] && saying[2] == stage.answerRows[2]);

    // Over a board an earlier stage left behind: only cells masked "0" or "1" change.
    const std::string earlier = "?";
    Board reloaded;
    for (int row = 0; row < RowCount; ++row)
        for (int col = 0; col < ColCount; ++col)
            reloaded.setCell(col, row, earlier);
    reloaded.takeStage(stage);
    for (int row = 0; row < RowCount; ++row)
        for (int col = 0; col < ColCount; ++col) {
            const std::string& cell = reloaded.cell(col, row);
            const auto mask = maskAt(stage, col, row);
            FUZZ_CHECK(cell.size() <= 1);
            if (mask == '0')
                FUZZ_CHECK(cell == " ");
            else if (mask == '1')
                FUZZ_CHECK(cell == (answerAt(stage, col, row) ? std::string(1, *answerAt(stage, col, row)) : ""));
            else
                FUZZ_CHECK(cell == earlier);
        }

    // The first stage of a run, on an empty board, answered in every cell the pupil can reach.
    Board played;
    played.takeStage(stage);
    fillAnswers(played);
    const bool right = played.solved();
    FUZZ_CHECK(right == solvable(stage));
    if (right) {
        // One cell off anywhere is a difference.
        const int col = size > 0 ? data[0] % ColCount : 0;
        const int row = size > 1 ? data[1] % RowCount : 0;
        played.setCell(col, row, played.cell(col, row) + "x");
        FUZZ_CHECK(!played.solved());
    }

    // The same bytes as keys: the cursor stays on the playing cells and only open cells take one character.
    for (std::size_t i = 0; i < size && i < 512; ++i) {
        const std::uint8_t byte = data[i];
        played.moveCursor(byte & 0x80 ? Move(1 + (byte & 3)) : Move::None);
        FUZZ_CHECK(played.CursorCol >= 1 && played.CursorCol <= ColCount - 1);
        FUZZ_CHECK(played.CursorRow >= 0 && played.CursorRow <= RowCount - 1);
        const auto typed = typedCellText(byte);
        FUZZ_CHECK(!typed || typed->size() == 1);
        FUZZ_CHECK(played.cursorCellOpen() == (maskAt(stage, played.CursorCol, played.CursorRow) == '0'));
        if (played.cursorCellOpen() && typed)
            played.setCell(played.CursorCol, played.CursorRow, *typed);
    }
    for (int before = 0; before < 8; ++before) {
        const SuccessStep next = successStep(before + 1);
        FUZZ_CHECK(next.nextStage == (before < 2 ? std::optional(before + 2) : std::nullopt));
    }
    return 0;
}
