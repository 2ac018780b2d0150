// The play rules without a window: grid fill, cursor, typing, the check and what each success does.
#include "crossword/Board.h"

#include "TestFiles.h"

#include <QtTest>

using namespace krossword;

namespace {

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
    for (int row = 0; row < RowCount; ++row)
        for (int col = 0; col < ColCount; ++col)
            board.setCell(col, row, std::string(1, answers[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]));
    return board;
}

const RowTexts Answers = rows({"1olma#####", "2nok######", "3behi#####", "4uzum#####", "5anor#####", "6gilos####",
                               "7shaftoli#"});

} // namespace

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
        QTest::newRow("other mask characters keep the cell")
            << "1abcdefghi" << "1x0 2#0100" << "??????????" << QStringList{"1", "?", " ", "?", "?", "?", " ", "g", " ", " "};
        QTest::newRow("short mask row keeps the rest")
            << "1abcdefghi" << "10" << "??????????" << QStringList{"1", " ", "?", "?", "?", "?", "?", "?", "?", "?"};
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
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::newRow("first Right ends on column 1") << QList<int>{VkRight} << 1 << 0;
        QTest::newRow("first Left ends on column 1") << QList<int>{VkLeft} << 1 << 0;
        QTest::newRow("first other key ends on column 1") << QList<int>{65} << 1 << 0;
        QTest::newRow("second Right reaches column 2") << QList<int>{VkRight, VkRight} << 2 << 0;
        QTest::newRow("Left stops at column 1") << QList<int>{VkRight, VkLeft, VkLeft} << 1 << 0;
        QTest::newRow("Up stops at row 0") << QList<int>{VkUp, VkUp} << 1 << 0;
        QTest::newRow("Down stops at row 6") << QList<int>(9, VkDown) << 1 << 6;
        QTest::newRow("Right stops at column 9") << QList<int>(12, VkRight) << 9 << 0;
        QTest::newRow("no wrap to the next row") << (QList<int>(9, VkRight) << VkRight << VkDown) << 9 << 1;
        QTest::newRow("Down then Right") << QList<int>{VkDown, VkDown, VkRight, VkRight, VkRight} << 4 << 2;
    }
    void cursor()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, col);
        QFETCH(int, row);
        Board board;
        QCOMPARE(board.CursorCol, 0);
        for (int key : keys)
            board.moveCursor(key);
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
        for (int i = 0; i < col; ++i)
            board.moveCursor(VkRight);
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
        const auto text = typedCellText(static_cast<unsigned char>(byte));
        if (stored == "-")
            QVERIFY(!text);
        else
            QCOMPARE(QString::fromLatin1(text.value()), stored);
    }

    void check_data()
    {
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
        const bool solved = col < 0 && answerRow.isEmpty();
        QCOMPARE(board.solved(), solved);
    }

    void longAnswerRowsCompareTenCharacters()
    {
        Board board = solvedBoard(Answers);
        board.AnswerRows[0] += "anything after the tenth";
        QVERIFY(board.solved());
    }

    void success_data()
    {
        QTest::addColumn<int>("solvedBefore");
        QTest::addColumn<int>("sayingLine"); // -1: none
        QTest::addColumn<int>("nextStage");  // 0: none
        QTest::addColumn<int>("message");
        QTest::newRow("first success") << 0 << 0 << 2 << 2;
        QTest::newRow("second success") << 1 << 1 << 3 << 2;
        QTest::newRow("third success") << 2 << 2 << 0 << 3;
        QTest::newRow("fourth success") << 3 << -1 << 0 << 2;
        QTest::newRow("fifth success") << 4 << -1 << 0 << 2;
        QTest::newRow("no overflow") << std::numeric_limits<int>::max() << -1 << 0 << 2;
    }
    void success()
    {
        QFETCH(int, solvedBefore);
        QFETCH(int, sayingLine);
        QFETCH(int, nextStage);
        QFETCH(int, message);
        Board board;
        board.SolvedCount = solvedBefore;
        const SuccessStep step = board.countSuccess();
        QCOMPARE(board.SolvedCount, solvedBefore == std::numeric_limits<int>::max() ? solvedBefore : solvedBefore + 1);
        QCOMPARE(step.sayingLine.value_or(-1), sayingLine);
        QCOMPARE(step.nextStage.value_or(0), nextStage);
        QCOMPARE(step.message, message);
    }

    // A stage file with the saying for stage 1, without it after. Which file a failed load names, and that the
    // board stays as it was, the screens show (tst_badfiles, tst_form1, tst_flows).
    void loadStage_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("stage");
        QTest::newRow("stage 1 with its saying") << "savollar/1/5" << 1;
        QTest::newRow("stage 3") << "savollar/1/5" << 3;
        QTest::newRow("hikmat.txt is not needed after stage 1") << "savollar/2/6" << 2;
    }
    void loadStage()
    {
        QFETCH(QString, folder);
        QFETCH(int, stage);
        const WorkingDirectory inFixtures(FIXTURES_DIR "/play");
        QVERIFY(inFixtures.entered());
        try {
            const LoadedStage loaded = krossword::loadStage(folder.toStdString(), stage);
            QCOMPARE(loaded.saying.has_value(), stage == 1);
            QCOMPARE(loaded.stage.answerRows[0].size(), std::size_t(10));
            QVERIFY(QString::fromStdString(loaded.stage.clues[6]).endsWith("7-savol"));
        } catch (const FileOpenError& error) {
            QFAIL(error.what());
        }
    }
};

QTEST_GUILESS_MAIN(TestBoard)
#include "tst_board.moc"
