// The board's rules without a window: grid fill, cursor, typing and the check.
#include "crossword/Board.h"

#include <QtTest>

using namespace krossword;

namespace {

// Fills the rows in the order given. The index is not checked, so the list must hold no more texts
// than RowTexts has rows; rows left out keep their default, empty text.
RowTexts rows(std::initializer_list<const char*> texts)
{
    RowTexts result;
    std::size_t i = 0;
    for (const char* text : texts)
        result[i++] = text;
    return result;
}

// A board whose cells hold exactly its answer rows, the state a solved board is in.
Board solvedBoard(const RowTexts& answers)
{
    Board board;
    board.AnswerRows = answers;
    // Copies one character into each cell, '#' and the leading digit included. It reads ColCount
    // characters from each answer row, so a shorter row would be read past its end; tests that
    // need short rows change AnswerRows after this step.
    for (int row = 0; row < RowCount; ++row)
        for (int col = 0; col < ColCount; ++col)
            board.setCell(col, row, std::string(1, answers[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]));
    return board;
}

// Each row is ten characters: a digit, the word, then '#' up to the end. The rows of check_data
// rely on these positions, for example 'o' at column 1 of row 0, so a changed word means checking
// that table too.
const RowTexts Answers = rows({"1olma#####", "2nok######", "3behi#####", "4uzum#####", "5anor#####", "6gilos####",
                               "7shaftoli#"});

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds. Each
// run builds its own Board, so no cursor position or cell carries over from one row to the next.
class TestBoard : public QObject {
    Q_OBJECT

private slots:
    void fill_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("given, open and blocked")
            << "1ab#######" << "1001111111" << "??????????" << QStringList{"1", " ", " ", "#", "#", "#", "#", "#", "#", "#"};
        // Only '1' and '0' act on a cell. At column 7 the mask is '1', so the answer's 'g' comes
        // in; 'x', a space, '2' and '#' leave the '?' that was there before.
        QTest::newRow("other mask characters keep the cell")
            << "1abcdefghi" << "1x0 2#0100" << "??????????" << QStringList{"1", "?", " ", "?", "?", "?", " ", "g", " ", " "};
        QTest::newRow("short mask row keeps the rest")
            << "1abcdefghi" << "10" << "??????????" << QStringList{"1", " ", "?", "?", "?", "?", "?", "?", "?", "?"};
        // Columns 2 and 3 are given, but the answer row ends after column 1, so they become empty
        // strings. Open cells from column 4 on become a single space, which is a different state.
        QTest::newRow("given past a short answer row is empty")
            << "1a" << "1111000000" << "??????????" << QStringList{"1", "a", "", "", " ", " ", " ", " ", " ", " "};
        QTest::newRow("characters after the tenth are ignored")
            << "1abcdefghiXYZ" << "1111111111000" << "??????????"
            << QStringList{"1", "a", "b", "c", "d", "e", "f", "g", "h", "i"};
    }
    void fill()
    {
        QFETCH(QString, answer);
        QFETCH(QString, mask);
        QFETCH(QString, before);
        QFETCH(QStringList, after);
        Board board;
        // Row 3 starts with a known character in each cell, so that a cell left alone can be told
        // from one that was cleared. The before text must have ColCount characters.
        for (int col = 0; col < ColCount; ++col)
            board.setCell(col, 3, std::string(1, before.at(col).toLatin1()));
        StageText stage;
        stage.answerRows[3] = answer.toStdString();
        stage.maskRows[3] = mask.toStdString();
        board.takeStage(stage);
        for (int col = 0; col < ColCount; ++col)
            QCOMPARE(QString::fromStdString(board.cell(col, 3)), after[col]);
        // Rows without a mask row are not touched at all.
        QCOMPARE(board.cell(0, 2), std::string());
    }

    void cursor_data()
    {
        QTest::addColumn<QList<Move>>("moves");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        using enum Move;
        // A new board has its cursor on column 0, and any first move leaves that column: Right
        // steps to 1, while Left and None are brought up to 1. Afterwards column 1 is the left
        // limit.
        QTest::newRow("first Right ends on column 1") << QList<Move>{Right} << 1 << 0;
        QTest::newRow("first Left ends on column 1") << QList<Move>{Left} << 1 << 0;
        QTest::newRow("first other key ends on column 1") << QList<Move>{None} << 1 << 0;
        QTest::newRow("second Right reaches column 2") << QList<Move>{Right, Right} << 2 << 0;
        QTest::newRow("Left stops at column 1") << QList<Move>{Right, Left, Left} << 1 << 0;
        QTest::newRow("Up stops at row 0") << QList<Move>{Up, Up} << 1 << 0;
        QTest::newRow("Down stops at row 6") << QList<Move>(9, Down) << 1 << 6;
        QTest::newRow("Right stops at column 9") << QList<Move>(12, Right) << 9 << 0;
        // Nine Rights reach column 9 and the tenth stays there; Down then changes the row alone,
        // giving column 9, row 1.
        QTest::newRow("no wrap to the next row") << (QList<Move>(9, Right) << Right << Down) << 9 << 1;
        // The first Down also takes the cursor from column 0 to column 1. The three Rights
        // therefore end on column 4, not 3.
        QTest::newRow("Down then Right") << QList<Move>{Down, Down, Right, Right, Right} << 4 << 2;
    }
    void cursor()
    {
        QFETCH(QList<Move>, moves);
        QFETCH(int, col);
        QFETCH(int, row);
        Board board;
        QCOMPARE(board.CursorCol, 0);
        for (Move move : moves)
            board.moveCursor(move);
        QCOMPARE(board.CursorCol, col);
        QCOMPARE(board.CursorRow, row);
    }

    void openCell_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("open");
        QTest::newRow("0 is open") << "1001111111" << 1 << true;
        QTest::newRow("1 is given") << "1001111111" << 3 << false;
        QTest::newRow("other character") << "1x01111111" << 1 << false;
        QTest::newRow("past a short mask row") << "10" << 2 << false;
        QTest::newRow("empty mask row") << "" << 1 << false;
    }
    void openCell()
    {
        QFETCH(QString, mask);
        QFETCH(int, col);
        QFETCH(bool, open);
        Board board;
        board.MaskRows[0] = mask.toStdString();
        // From column 0, each Right adds one column, so col moves reach col for values from 1 to
        // 9. The row stays 0, the one whose mask was set.
        for (int i = 0; i < col; ++i)
            board.moveCursor(Move::Right);
        QCOMPARE(board.CursorCol, col);
        QCOMPARE(board.cursorCellOpen(), open);
    }

    void typed_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("stored"); // "-" for nothing stored
        QTest::newRow("letter as typed") << int('a') << "a";
        QTest::newRow("capital as typed") << int('A') << "A";
        QTest::newRow("apostrophe") << int('\'') << "'";
        QTest::newRow("hash") << int('#') << "#";
        QTest::newRow("space") << int(' ') << " ";
        QTest::newRow("Windows-1252 letter") << 0xF6 << QString::fromLatin1("\xF6");
        // Backspace gives a space, the same text an open cell starts with, and not an absent
        // value. The other control bytes in this table give no value, so the cell would keep its
        // text.
        QTest::newRow("Backspace clears to a space") << 8 << " ";
        QTest::newRow("Enter is not stored") << 13 << "-";
        QTest::newRow("Escape is not stored") << 27 << "-";
        QTest::newRow("Ctrl+A is not stored") << 1 << "-";
        QTest::newRow("Delete is not stored") << 127 << "-";
    }
    void typed()
    {
        QFETCH(int, byte);
        QFETCH(QString, stored);
        // The cast keeps 0xF6 as 246; as a plain char it could be negative and be taken for a
        // control character.
        const auto text = typedCellText(static_cast<unsigned char>(byte));
        if (stored == "-")
            QVERIFY(!text);
        else
            QCOMPARE(QString::fromLatin1(text.value()), stored);
    }

    void check_data()
    {
        // A column of -1 means that no cell is changed, which leaves the row number for choosing
        // the answer row.
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<QByteArray>("answerRow"); // empty: keep the answer row
        QTest::newRow("solved") << -1 << 0 << QByteArray() << QByteArray();
        QTest::newRow("upper case for lower case") << 1 << 0 << QByteArray("O") << QByteArray();
        QTest::newRow("untouched open cell") << 2 << 1 << QByteArray(" ") << QByteArray();
        QTest::newRow("empty cell") << 5 << 2 << QByteArray() << QByteArray();
        QTest::newRow("two characters") << 1 << 3 << QByteArray("uu") << QByteArray();
        QTest::newRow("control character") << 1 << 4 << QByteArray("\x08") << QByteArray();
        QTest::newRow("fixed column differs") << 0 << 5 << QByteArray("9") << QByteArray();
        QTest::newRow("blocked cell differs") << 9 << 6 << QByteArray("x") << QByteArray();
        QTest::newRow("answer row too short") << -1 << 6 << QByteArray() << QByteArray("7shaftoli");
        // An empty answerRow already means "keep the row", so "-" stands for an answer row that is
        // really empty.
        QTest::newRow("answer row empty") << -1 << 6 << QByteArray() << QByteArray("-");
    }
    void check()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QByteArray, cell);
        QFETCH(QByteArray, answerRow);
        Board board = solvedBoard(Answers);
        if (col >= 0)
            board.setCell(col, row, cell.toStdString());
        if (!answerRow.isEmpty())
            board.AnswerRows[static_cast<std::size_t>(row)] = answerRow == "-" ? std::string() : answerRow.toStdString();
        // The expected result is derived, not listed: the board counts as solved only when the row
        // changes neither a cell nor an answer. A new row with a harmless change would need its
        // own expected column.
        const bool solved = col < 0 && answerRow.isEmpty();
        QCOMPARE(board.solved(), solved);
    }

    void longAnswerRowsCompareTenCharacters()
    {
        Board board = solvedBoard(Answers);
        // Row 0 now has more than ten characters while the board still has ten cells, so the
        // comparison must stop at the tenth and not compare lengths.
        board.AnswerRows[0] += "anything after the tenth";
        QVERIFY(board.solved());
    }
};

// Runs with a core application and no window system, which is enough because the board is plain
// data. The moc file has to be included below, since the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestBoard)
#include "tst_board.moc"
