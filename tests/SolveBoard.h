// Solving a stage as the tests need it: the answers put straight into the board's cells, typed as a pupil's
// keys would store them, or typed through a screen with the arrow keys and one key a letter.
#pragma once

#include "crossword/Board.h"
#include "text/CodePage.h"

#include <QString>

#include <string_view>

// Calls answer(col, row, character) for each cell of the board's stage the pupil has to fill: open ("0")
// in a column the cursor reaches (1..9) and with an answer character there.
template <typename Answer>
void forEachOpenAnswer(const krossword::Board& board, Answer answer)
{
    for (int row = 0; row < krossword::RowCount; ++row)
        for (int col = 1; col < krossword::ColCount; ++col) {
            const auto r = static_cast<std::size_t>(row);
            const std::optional<char> wanted = krossword::rowChar(board.AnswerRows[r], col);
            if (krossword::rowChar(board.MaskRows[r], col) == '0' && wanted)
                answer(col, row, *wanted);
        }
}

// Puts the answer byte itself into each cell to fill, whatever a keyboard could type.
inline void fillAnswers(krossword::Board& board)
{
    forEachOpenAnswer(board, [&board](int col, int row, char answer) {
        board.setCell(col, row, std::string(1, answer));
    });
}

// The character a pupil presses for an answer byte.
inline QChar keyFor(char answer)
{
    return CodePage::toUnicode(std::string_view(&answer, 1)).at(0);
}

// Types each answer as the crossword screen stores a key: through the code page and the typing rule. An
// answer no key gives leaves its cell as loading left it, so the board is not solved.
inline void typeAnswers(krossword::Board& board)
{
    forEachOpenAnswer(board, [&board](int col, int row, char answer) {
        if (const std::optional<unsigned char> typed = CodePage::fromTyped(keyFor(answer)))
            if (std::optional<std::string> text = krossword::typedCellText(*typed))
                board.setCell(col, row, std::move(*text));
    });
}

// Brings the cursor to (col, row) with arrow keys, as a pupil does; press(key, text) sends one key to the
// screen. The first key lifts a fresh cursor off column 0.
template <typename Press>
void walkCursorTo(const krossword::Board& board, int col, int row, Press press)
{
    press(Qt::Key_Right, QString());
    while (board.CursorCol < col) press(Qt::Key_Right, QString());
    while (board.CursorCol > col) press(Qt::Key_Left, QString());
    while (board.CursorRow < row) press(Qt::Key_Down, QString());
    while (board.CursorRow > row) press(Qt::Key_Up, QString());
}

// Types the stage on the screen's board through its keys: to each cell to fill, then its letter.
template <typename Press>
void typeAnswersWithKeys(const krossword::Board& board, Press press)
{
    forEachOpenAnswer(board, [&](int col, int row, char answer) {
        walkCursorTo(board, col, row, press);
        press(0, QString(keyFor(answer)));
    });
}
