// The game in progress without a window: starting a set, the check and its progression through the three
// stages, what a failed read leaves, the cursor and typing, and the data folder each set and cue comes from.
#include "crossword/Game.h"
#include "crossword/PlayableStage.h"

#include "BoardSetUp.h"
#include "SolveBoard.h"
#include "TestFiles.h"

#include <QtTest>

using namespace krossword;

namespace {

// Brings the game's cursor to (col, row) with arrow moves, as a pupil does.
void walkTo(Game& game, int col, int row)
{
    // Later loops count on a cursor at column 1 or beyond. The target column must be 1 or more:
    // Left is held at column 1, so a walk to column 0 would never end.
    game.move(Move::None); // the first key lifts a fresh cursor off column 0
    while (game.board().CursorCol < col) game.move(Move::Right);
    while (game.board().CursorCol > col) game.move(Move::Left);
    while (game.board().CursorRow < row) game.move(Move::Down);
    while (game.board().CursorRow > row) game.move(Move::Up);
}

// Types the answer of every open cell, moving there first.
void solve(Game& game)
{
    // The answers are gathered before the first key, so the walk over the open cells is finished
    // by the time move() and type() change the same board.
    std::vector<std::tuple<int, int, char>> answers;
    forEachOpenAnswer(game.board(), [&](int col, int row, char answer) { answers.emplace_back(col, row, answer); });
    for (const auto& [col, row, answer] : answers) {
        walkTo(game, col, row);
        // An answer byte above 0x7F is negative where char is signed; the cast hands type() the
        // byte value itself.
        game.type(static_cast<unsigned char>(answer));
    }
}

// The set of a folder of the catalogue, "savollar/2/6".
SetId setOf(const QString& folder)
{
    // "savollar/2/6" splits into "savollar", "2" and "6", so the set is {2, 6}. value() yields an
    // empty string for a part that is not there, and toInt() then makes it 0 instead of failing.
    const QStringList parts = folder.split(u'/');
    return {parts.value(1).toInt(), parts.value(2).toInt()};
}

// The saying's lines as the screen shows them after each outcome in turn: hidden where an outcome hides the
// saying, a line revealed where one reveals it; "100" for the first line alone.
struct RevealedLines {
    QString lines = QString(SayingLineCount, u'0');
    // Hiding comes before revealing, so an outcome that did both would end with its one line
    // shown. An outcome that does neither leaves the lines as they are: "100" stays "100" after a
    // failed check or a failed start.
    void follow(const Outcome& outcome)
    {
        if (outcome.sayingHidden)
            lines.fill(u'0');
        if (outcome.revealedLine)
            lines[*outcome.revealedLine] = u'1';
    }
};

} // namespace

// Most tests build a Game of their own and start set {1, 5} from the fixtures, which are found
// through the working directory that initTestCase() sets; dataFolders() gives its Game explicit
// roots instead. A method ending in _data fills the table whose rows Qt Test feeds, one call per
// row, to the method of the same name without that ending.
class TestGame : public QObject {
    Q_OBJECT

private:
    // The working directory from before the run, kept for cleanupTestCase() to put back.
    QString m_startDir;

private slots:
    void initTestCase()
    {
        // Read before setCurrent(), or the directory to return to would be lost. If the change
        // fails, QVERIFY fails initTestCase() and Qt Test runs none of the tests, which would
        // otherwise look for their sets in the wrong place.
        m_startDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(FIXTURES_DIR "/play"));
    }
    void cleanupTestCase() { QDir::setCurrent(m_startDir); }

    // A script of intents, then what the game holds and what the last intent answered. "start F" starts set F
    // ("-" for the default), "solve" types every answer, "check" presses Ok.
    void progression_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("setFolder");
        QTest::addColumn<int>("solved");
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("revealed");
        QTest::addColumn<int>("message"); // -1: none
        QTest::addColumn<QString>("error"); // the end of the error's path (the reason is the system's); empty: none
        QTest::addColumn<QString>("clue");  // the first clue on the board

        // The first clue of each fixture stage names its set and stage, so the "clue" column shows
        // which board is really loaded, apart from what stage() claims.
        const QString stage1 = "1/5 1-bosqich, 1-savol", stage2 = "1/5 2-bosqich, 1-savol";
        const QString stage3 = "1/5 3-bosqich, 1-savol";
        // Messages go into the table as int so that -1 can stand for an outcome without one.
        const int greeting = int(Message::Greeting), failure = int(Message::Failure);
        const int praise = int(Message::Praise), victory = int(Message::Victory);
        QTest::newRow("the default set, greeted")
            << QStringList{"start -"} << "savollar/1/5" << 0 << 1 << "000" << greeting << "" << stage1;
        // Nothing is typed before the check, so the open cells are still blank and the board is
        // wrong.
        QTest::newRow("a wrong board fails and changes nothing")
            << QStringList{"start savollar/1/5", "check"} << "savollar/1/5" << 0 << 1 << "000" << failure << ""
            << stage1;
        QTest::newRow("first success: line 1, stage 2, praise")
            << QStringList{"start savollar/1/5", "solve", "check"} << "savollar/1/5" << 1 << 2 << "100" << praise
            << "" << stage2;
        QTest::newRow("second success: line 2, stage 3, praise")
            << QStringList{"start savollar/1/5", "solve", "check", "solve", "check"} << "savollar/1/5" << 2 << 3
            << "110" << praise << "" << stage3;
        // The third success has no next stage to load, so the solved stage 3 stays on the board
        // and stage() stays 3.
        QTest::newRow("third success: line 3, no stage, victory")
            << QStringList{"start savollar/1/5", "solve", "check", "solve", "check", "solve", "check"}
            << "savollar/1/5" << 3 << 3 << "111" << victory << "" << stage3;
        // The board is still right, so Ok counts once more, 3 to 4. There is no fourth line to
        // reveal, and victory is answered for the third success alone.
        QTest::newRow("a fourth Ok on the solved board praises again")
            << QStringList{"start savollar/1/5", "solve", "check", "solve", "check", "solve", "check", "check"}
            << "savollar/1/5" << 4 << 3 << "111" << praise << "" << stage3;
        QTest::newRow("a missing next stage: counted and revealed, no message, the board stays")
            << QStringList{"start savollar/2/5", "solve", "check"} << "savollar/2/5" << 1 << 1 << "100" << -1
            << "savollar/2/5/krs2.txt" << "2/5 1-bosqich, 1-savol";
        QTest::newRow("the next Ok on that board loads stage 3")
            << QStringList{"start savollar/2/5", "solve", "check", "check"} << "savollar/2/5" << 2 << 3 << "110"
            << praise << "" << "2/5 3-bosqich, 1-savol";
        // The editor's try-out opens the grade on the page's crossword: every crossword is then played once.
        QTest::newRow("a try-out from crossword 3 goes on with crossword 1")
            << QStringList{"start savollar/1/5", "enter 3", "solve", "check"} << "savollar/1/5" << 1 << 1 << "100"
            << praise << "" << "1/5 1-bosqich, 1-savol";
        // The order is 3, 1, 2: the third success falls on crossword 2, so victory comes with
        // stage() at 2. It hangs on the count of successes, not on the number of the stage.
        QTest::newRow("and then with crossword 2, to the victory")
            << QStringList{"start savollar/1/5", "enter 3", "solve", "check", "solve", "check", "solve", "check"}
            << "savollar/1/5" << 3 << 2 << "111" << victory << "" << "1/5 2-bosqich, 1-savol";
        // After crossword 3 the order wraps round to 1, the one not yet played, so two successes
        // end on stage 1.
        QTest::newRow("a try-out from crossword 2 goes on with 3, then 1")
            << QStringList{"start savollar/1/5", "enter 2", "solve", "check", "solve", "check"} << "savollar/1/5" << 2
            << 1 << "110" << praise << "" << "1/5 1-bosqich, 1-savol";
        // The first set had reached count 1 and "100"; a start that works puts the count back to 0
        // and hides the saying, hence "000".
        QTest::newRow("another set starts afresh")
            << QStringList{"start savollar/1/5", "solve", "check", "start savollar/1/6"} << "savollar/1/6" << 0 << 1
            << "000" << greeting << "" << "1/6 1-bosqich, 1-savol";
        // setFolder() already names the set asked for, while the count, the stage and the board
        // still belong to 1/5. The failed start must not report the saying as hidden, or "100"
        // would turn into "000" here.
        QTest::newRow("a set that cannot be read keeps the count, the saying and the board")
            << QStringList{"start savollar/1/5", "solve", "check", "start savollar/9/9"} << "savollar/9/9" << 1 << 2
            << "100" << -1 << "savollar/9/9/krs1.txt" << stage2;
        // Here krs1.txt exists but its mask is refused. The outcome has the same shape as for a
        // missing file: an error with the path, no message, and the old game kept.
        QTest::newRow("a set the game refuses to play is reported as one that cannot be read")
            << QStringList{"start savollar/1/5", "solve", "check", "start savollar/3/5"} << "savollar/3/5" << 1 << 2
            << "100" << -1 << "savollar/3/5/krs1.txt" << stage2;
        // The saying is needed for a start as much as the stage is: without hikmat.txt the board
        // of 1/5 stays, and no greeting is given.
        QTest::newRow("a set without its saying changes nothing but the folder")
            << QStringList{"start savollar/1/5", "start savollar/2/6"} << "savollar/2/6" << 0 << 1 << "000" << -1
            << "savollar/2/6/hikmat.txt" << stage1;
    }
    void progression()
    {
        QFETCH(QStringList, script);
        QFETCH(QString, setFolder);
        QFETCH(int, solved);
        QFETCH(int, stage);
        QFETCH(QString, revealed);
        QFETCH(int, message);
        QFETCH(QString, error);
        QFETCH(QString, clue);

        Game game;
        Outcome last;
        RevealedLines shown;
        for (const QString& action : script) {
            // Typing answers no Outcome, so the loop goes on without touching "last" and without
            // following an old outcome a second time.
            if (action == "solve") {
                solve(game);
                continue;
            }
            // "enter " and "start " are both six characters long, so mid(6) leaves the argument:
            // "3" from "enter 3", "savollar/1/6" from "start savollar/1/6".
            if (action == "check")
                last = game.check();
            else if (action.startsWith("enter "))
                last = game.enterStage(action.mid(6).toInt());
            else
                last = game.startSet(action == "start -" ? DefaultSet : setOf(action.mid(6)));
            // Each outcome tells only what changes, so all of them must be followed to know the
            // lines on the screen; the last one alone would give "010" after two successes, not
            // "110".
            shown.follow(last);
        }
        QCOMPARE(QString::fromStdString(game.setFolder()), setFolder);
        QCOMPARE(game.solvedCount(), solved);
        QCOMPARE(game.stage(), stage);
        QCOMPARE(shown.lines, revealed);
        QCOMPARE(last.message ? int(*last.message) : -1, message);
        // This has to come before the error is dereferenced: a failing QCOMPARE leaves the test,
        // so below it an expected error is known to be there.
        QCOMPARE(last.error.has_value(), !error.isEmpty());
        // The path is looked for together with the closing quote, full stop and space behind it.
        // That pins it as the end of the quoted path, with a reason following, and leaves the
        // folder in front and the system's wording open.
        if (!error.isEmpty())
            QVERIFY2(QString::fromUtf8(*last.error).contains(QDir::toNativeSeparators(error) + "\". "),
                     last.error->c_str());
        QCOMPARE(QString::fromStdString(game.clues()[0]), clue);
    }

    // What a success answers, in the order the screen shows it: the line, the stage, then the message.
    void outcomeOfASuccess()
    {
        Game game;
        QCOMPARE(game.startSet({1, 5}).loadedStage, std::optional(1));
        solve(game);
        const Outcome outcome = game.check();
        QCOMPARE(outcome.revealedLine, std::optional(0));
        QCOMPARE(outcome.loadedStage, std::optional(2));
        QVERIFY(!outcome.sayingHidden);
        QCOMPARE(outcome.message, std::optional(Message::Praise));
        QCOMPARE(QString::fromStdString(game.saying()[0]), QStringLiteral("1/5 birinchi qator"));
    }

    void successSteps_data()
    {
        // Lines count from 0, so "none" needs -1 there; stages count from 1, which leaves 0 free
        // to mean "none".
        QTest::addColumn<int>("solvedCount");
        QTest::addColumn<int>("sayingLine"); // -1: none
        QTest::addColumn<int>("nextStage");  // 0: none
        QTest::addColumn<int>("message");
        QTest::newRow("first success") << 1 << 0 << 2 << int(Message::Praise);
        QTest::newRow("second success") << 2 << 1 << 3 << int(Message::Praise);
        QTest::newRow("third success") << 3 << 2 << 0 << int(Message::Victory);
        QTest::newRow("fourth success") << 4 << -1 << 0 << int(Message::Praise);
        // Working out a step as count + 1 would overflow int here. The answer must be the same as
        // for a count of 4.
        QTest::newRow("the largest count") << std::numeric_limits<int>::max() << -1 << 0 << int(Message::Praise);
    }
    void successSteps()
    {
        QFETCH(int, solvedCount);
        QFETCH(int, sayingLine);
        QFETCH(int, nextStage);
        QFETCH(int, message);
        // successStep() depends on the count alone, so it is tried without a Game, even for counts
        // no script could reach.
        const SuccessStep step = successStep(solvedCount);
        QCOMPARE(step.sayingLine.value_or(-1), sayingLine);
        QCOMPARE(step.nextStage.value_or(0), nextStage);
        QCOMPARE(int(step.message), message);
    }

    // The new stage has to be judged before anything of the old one is replaced. Two typed
    // letters, a blocked cell and the cursor show that neither the pupil's work nor the place was
    // touched.
    void aRefusedSetLeavesTheBoardAsItWas()
    {
        // Row 1, columns 1 and 2 are open in set 1/5; set 3/5 masks column 1 with "x", so it is refused.
        Game game;
        game.startSet({1, 5});
        walkTo(game, 1, 1);
        // The check makes sure the letter was taken; otherwise the comparison after the refusal
        // would fail for a reason that has nothing to do with it.
        QVERIFY(game.type('q'));
        walkTo(game, 2, 1);
        QVERIFY(game.type('r'));
        const Outcome outcome = game.startSet({3, 5});
        QVERIFY(outcome.error);
        QVERIFY2(QString::fromStdString(*outcome.error)
                     .endsWith("krs1.txt\". Line 9 (mask row 2) has a character other than 0 and 1 at character 2"),
                 outcome.error->c_str());
        QCOMPARE(game.board().cell(1, 1), "q");
        QCOMPARE(game.board().cell(2, 1), "r");
        QCOMPARE(game.board().cell(5, 3), "#");
        // The cursor is still on (2, 1), where the last letter was typed: typing does not move it
        // on, and the refused set does not send it back to the start.
        QCOMPARE(QPoint(game.board().CursorCol, game.board().CursorRow), QPoint(2, 1));
    }

    // Which stage files the game refuses: only a wrong grid or a stage no pupil can solve; the rest plays.
    void refusedStages_data()
    {
        QTest::addColumn<QByteArrayList>("lines"); // the stage's 21 lines, changed from a clean one
        QTest::addColumn<QString>("reason");      // empty: the stage plays

        QByteArrayList clean;
        for (int row = 0; row < RowCount; ++row)
            clean << QByteArray::number(row + 1) + "olma#####";
        for (int row = 0; row < RowCount; ++row)
            clean << "1100011111";
        for (int clue = 1; clue <= ClueCount; ++clue)
            clean << "izoh " + QByteArray::number(clue);
        // Lines counted from 1, as the reasons count them.
        const auto changed = [&clean](std::initializer_list<std::pair<int, QByteArray>> changes) {
            // Works on a copy, so each row of the table differs from the clean stage by its own
            // changes only.
            QByteArrayList lines = clean;
            for (const auto& [line, text] : changes)
                lines[line - 1] = text;
            return lines;
        };

        QTest::newRow("a clean stage") << clean << "";
        QTest::newRow("14 lines: no clues, still solvable") << clean.mid(0, 14) << "";
        QTest::newRow("13 lines") << clean.mid(0, 13)
                                  << "The file has 13 lines, fewer than the 14 answer and mask rows of a stage";
        // The mark is three bytes long and would push the first answer row three cells to the
        // right.
        QTest::newRow("a byte-order mark")
            << changed({{1, "\xEF\xBB\xBF" + clean[0]}})
            << "The file begins with a UTF-8 byte-order mark, which would shift row 1";
        // The row is exactly 10 bytes long, so a check of its length would let it pass; the two
        // bytes of one letter are what gets it refused.
        QTest::newRow("UTF-8 in an answer row")
            << changed({{2, "2o\xCA\xBBrik###"}})
            << "Line 2 is UTF-8, whose letters would take two cells each";
        // The same encoding is accepted here because a clue is not laid out in cells, one byte
        // each.
        QTest::newRow("UTF-8 in a clue only") << changed({{15, "izoh \xC3\xA9"}}) << "";
        QTest::newRow("a short answer row")
            << changed({{3, "3olma"}})
            << "Line 3 (answer row 3) has 5 characters, fewer than the 10 cells of a row";
        QTest::newRow("an empty mask row")
            << changed({{12, ""}})
            << "Line 12 (mask row 5) has 0 characters, fewer than the 10 cells of a row";
        QTest::newRow("a mask character other than 0 and 1")
            << changed({{9, "1x00011111"}})
            << "Line 9 (mask row 2) has a character other than 0 and 1 at character 2";
        // The cursor's lowest column is 1, so no pupil could type the "1" wanted here. Over a
        // space, in the next row but one of this table's cases, the cell needs no key and the
        // stage plays.
        QTest::newRow("column 0 open over a letter")
            << changed({{8, "0100011111"}})
            << "Line 8 (mask row 1) opens the first column, which the cursor never reaches";
        QTest::newRow("column 0 open over a space") << changed({{1, " olma#####"}, {8, "0100011111"}}) << "";
        // The control byte sits in column 2, which the mask opens. The escape ends before "m",
        // since that is no hex digit, so the row still has 10 characters.
        QTest::newRow("an open cell no key fills")
            << changed({{4, "4o\x01ma#####"}})
            << "Line 4 (answer row 4) has an open cell no key can fill, at character 3";
        // A file that is no single-byte text is named for what it is, not by the first row it upsets.
        QByteArrayList utf16;
        // Puts a NUL after each byte, which is how UTF-16 with the low byte first stores these
        // characters.
        for (const QByteArray& line : clean) {
            QByteArray wide;
            for (const char c : line)
                wide += QByteArray(1, c) + QByteArray(1, '\0');
            utf16 << wide;
        }
        // With no mark to go by, the file must be known by its bytes. This row takes its copy of
        // the lines before the mark is put in front of them below.
        QTest::newRow("UTF-16 without a byte-order mark")
            << utf16 << "The file is UTF-16, whose letters take two bytes each";
        utf16[0].prepend("\xFF\xFE");
        QTest::newRow("UTF-16 with its byte-order mark")
            << utf16 << "The file is UTF-16, whose letters take two bytes each";
        // The lengths are given because the text holds NUL bytes; without them QByteArray would
        // stop at the first one.
        QTest::newRow("binary bytes")
            << QByteArrayList{QByteArray("\x89PNG\x1A\0\0\0\rIHDR\xC3", 15), QByteArray("\0\xFF\x80", 3)}
            << "The file is not text: it holds bytes no text file holds";
        // As with UTF-8, a byte that would condemn a file elsewhere is let through in a clue. The
        // length 5 keeps the NUL in the line.
        QTest::newRow("a NUL in a clue of a stage that plays") << changed({{16, QByteArray("izoh\0", 5)}}) << "";
        // Only rows that are too short are refused; this one has 14 characters for 10 cells.
        QTest::newRow("rows longer than the board") << changed({{1, "1olma######xyz"}}) << "";
        // The mask opens columns 2 to 4, so all three odd characters are for the pupil to type.
        // Unlike the control byte above, they do not make a stage refused.
        QTest::newRow("an open '#', a capital and a letter off the keyboard")
            << changed({{1, "1o#M\xA9#####"}}) << "";
        // The masks start at index RowCount, behind the answer rows; with nothing but 1 in them no
        // cell is open.
        QByteArrayList allGiven = clean;
        for (int row = 0; row < RowCount; ++row)
            allGiven[RowCount + row] = "1111111111";
        QTest::newRow("no open cell: solved as it loads") << allGiven << "";
    }
    void refusedStages()
    {
        QFETCH(QByteArrayList, lines);
        QFETCH(QString, reason);
        // The lines are joined with CR LF, and no refusal becomes an empty string so that it can
        // be compared with the table.
        const std::optional<std::string> refused = unplayableReason(LineBuffer(lines.join("\r\n").toStdString()), 2);
        QCOMPARE(QString::fromStdString(refused.value_or("")), reason);
    }

    void typing_data()
    {
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<int>("byte");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("text");
        QTest::newRow("a letter into an open cell") << QPoint(2, 0) << int('l') << true << "l";
        QTest::newRow("a given cell takes nothing") << QPoint(1, 0) << int('x') << false << "o";
        QTest::newRow("a blocked cell takes nothing") << QPoint(5, 0) << int('x') << false << "#";
        // An open cell loads as a space, as the Enter row shows, so Backspace reports a write even
        // where the text stays the same.
        QTest::newRow("Backspace clears to a space") << QPoint(2, 0) << 8 << true << " ";
        // Byte 13 is turned down with false and leaves the blank as it was.
        QTest::newRow("Enter is not stored") << QPoint(2, 0) << 13 << false << " ";
    }
    void typing()
    {
        QFETCH(QPoint, cell);
        QFETCH(int, byte);
        QFETCH(bool, written);
        QFETCH(QString, text);
        Game game;
        game.startSet({1, 5});
        walkTo(game, cell.x(), cell.y());
        QCOMPARE(game.type(static_cast<unsigned char>(byte)), written);
        QCOMPARE(QString::fromLatin1(game.board().cell(cell.x(), cell.y())), text);
    }

    // The hints of a check that finds a wrong board: Caps Lock only where the board would be right in lower
    // case. Cells from stage 1 of 1/5 solved, then changed.
    void checkHints_data()
    {
        // Changes are applied from left to right: "*" puts all open cells in capitals, and a later
        // "2,1=x" overwrites one of them.
        QTest::addColumn<QString>("changes"); // "col,row=text;...", applied to the solved board
        QTest::addColumn<bool>("solved");
        QTest::addColumn<bool>("capsLock");
        QTest::newRow("a right board") << "" << true << false;
        QTest::newRow("every open cell in capitals") << "*" << false << true;
        QTest::newRow("one capital, the rest right") << "2,0=L" << false << true;
        // Lower-casing the board would leave the "x" wrong, so Caps Lock does not explain the
        // failure and no hint is given.
        QTest::newRow("capitals and another wrong letter") << "*;2,1=x" << false << false;
        QTest::newRow("capitals and an empty cell") << "*;2,1= " << false << false;
        // "M" in lower case is "m", while the answer at (2, 0) is "l".
        QTest::newRow("a capital of another letter") << "2,0=M" << false << false;
        QTest::newRow("a given letter in capitals") << "1,0=O" << false << true;
        // The answer at (6, 0) is "#", which "A" does not become in lower case.
        QTest::newRow("a capital over a blocked cell") << "5,0=#;6,0=A" << false << false;
    }
    void checkHints()
    {
        QFETCH(QString, changes);
        QFETCH(bool, solved);
        QFETCH(bool, capsLock);
        Game game;
        game.startSet({1, 5});
        solve(game);
        // Skipping empty parts lets an empty string mean no change at all; otherwise it would
        // yield one empty change with no coordinates to read.
        for (const QString& change : changes.split(u';', Qt::SkipEmptyParts)) {
            if (change == "*") {
                forEachOpenAnswer(game.board(), [&](int col, int row, char answer) {
                    // toupper() is undefined for negative values other than EOF, hence the cast to
                    // unsigned char first.
                    BoardSetUp::setCell(game, col, row, std::string(1, char(std::toupper(static_cast<unsigned char>(answer)))));
                });
                continue;
            }
            const QStringList place = change.section(u'=', 0, 0).split(u',');
            // The cell is written directly because type() takes nothing on a given or blocked
            // cell, and some rows need just that.
            BoardSetUp::setCell(game, place[0].toInt(), place[1].toInt(), change.section(u'=', 1).toStdString());
        }
        const Outcome outcome = game.check();
        QCOMPARE(outcome.message == Message::Failure, !solved);
        QCOMPARE(outcome.hint, capsLock ? std::optional(Hint::CapsLock) : std::nullopt);
    }

    // Caps Lock in the letters of Windows-1252 beyond ASCII: a board whose one answer letter is lower case.
    void capitalsBeyondAscii_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("typed");
        QTest::addColumn<bool>("capsLock");
        // The three letter pairs lie at different distances: 0xFC to 0xDC is 0x20, 0x9A to 0x8A is
        // 0x10, and 0xFF to 0x9F is 0x60. One fixed offset could not cover them.
        QTest::newRow("\xFC typed as \xDC") << 0xFC << 0xDC << true;
        QTest::newRow("\x9A typed as \x8A") << 0x9A << 0x8A << true;
        QTest::newRow("\xFF typed as \x9F") << 0xFF << 0x9F << true;
        // These two bytes are 0x20 apart, just like a letter and its capital, but they are the
        // division and multiplication signs.
        QTest::newRow("the division sign is no letter") << 0xF7 << 0xD7 << false;
        // The hint works one way only: a small letter typed for a capital is no sign of Caps Lock.
        QTest::newRow("a capital answer typed in lower case") << int('T') << int('t') << false;
        QTest::newRow("an apostrophe has no capital") << int('\'') << int('"') << false;
    }
    void capitalsBeyondAscii()
    {
        QFETCH(int, answer);
        QFETCH(int, typed);
        QFETCH(bool, capsLock);
        // A bare board with "#" as answer and as content throughout is right everywhere, so the
        // one cell changed below decides the hint alone.
        Board board;
        for (int row = 0; row < RowCount; ++row) {
            board.AnswerRows[std::size_t(row)] = std::string(ColCount, '#');
            for (int col = 0; col < ColCount; ++col)
                board.setCell(col, row, "#");
        }
        // AnswerRows is indexed row first, while setCell() takes the column first: both lines mean
        // column 4 of row 3.
        board.AnswerRows[3][4] = char(answer);
        board.setCell(4, 3, std::string(1, char(typed)));
        QCOMPARE(checkHint(board), capsLock ? std::optional(Hint::CapsLock) : std::nullopt);
    }

    // A typed character the board cannot take: the hint names the keyboard only for a Cyrillic letter.
    void typedHints_data()
    {
        QTest::addColumn<uint>("typed");
        QTest::addColumn<bool>("latinKeyboard");
        QTest::newRow("Russian ef") << 0x0444u << true;
        QTest::newRow("Russian capital ya") << 0x042Fu << true;
        QTest::newRow("Uzbek Cyrillic short u") << 0x045Eu << true;
        QTest::newRow("Uzbek Cyrillic qa") << 0x049Bu << true;
        QTest::newRow("Uzbek Cyrillic ha") << 0x04B3u << true;
        QTest::newRow("a Latin letter") << uint('a') << false;
        QTest::newRow("the o' mark") << 0x02BBu << false;
        QTest::newRow("Greek alpha") << 0x03B1u << false;
        // The Cyrillic Supplement block ends at U+052F, so this is the first code point beyond it.
        QTest::newRow("past the Cyrillic supplement") << 0x0530u << false;
    }
    void typedHints()
    {
        QFETCH(uint, typed);
        QFETCH(bool, latinKeyboard);
        QCOMPARE(typedHint(char32_t(typed)), latinKeyboard ? std::optional(Hint::LatinKeyboard) : std::nullopt);
    }

    // What a key does to the cursor, and whether the game says it moved: a fresh cursor on column 0 stands on
    // column 1 as far as the pupil sees, and the edges hold it.
    void moves_data()
    {
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<bool>("moved"); // by the last move
        const auto keys = [](std::initializer_list<Move> moves) {
            QList<int> list;
            for (Move move : moves)
                list << int(move);
            return list;
        };
        // The column goes from 0 to 1, yet the move answers false, since the pupil sees no change.
        QTest::newRow("a fresh cursor lifted by any key") << keys({Move::None}) << QPoint(1, 0) << false;
        QTest::newRow("a fresh cursor lifted by Left") << keys({Move::Left}) << QPoint(1, 0) << false;
        // The first key only lifts the cursor: Right ends on column 1, not 2, and counts as no
        // move.
        QTest::newRow("a fresh cursor lifted by Right") << keys({Move::Right}) << QPoint(1, 0) << false;
        QTest::newRow("right a column") << keys({Move::None, Move::Right}) << QPoint(2, 0) << true;
        QTest::newRow("down a row") << keys({Move::None, Move::Down}) << QPoint(1, 1) << true;
        QTest::newRow("up against the top edge") << keys({Move::None, Move::Up}) << QPoint(1, 0) << false;
        // Right lifts the cursor to column 1, and both Lefts are held there.
        QTest::newRow("left against the row numbers")
            << keys({Move::Right, Move::Left, Move::Left}) << QPoint(1, 0) << false;
    }
    void moves()
    {
        QFETCH(QList<int>, moves);
        QFETCH(QPoint, cursor);
        QFETCH(bool, moved);
        Game game;
        game.startSet({1, 5});
        // Overwritten by each move, so only the answer to the last one is compared.
        bool last = false;
        for (int move : moves)
            last = game.move(Move(move));
        QCOMPARE(QPoint(game.board().CursorCol, game.board().CursorRow), cursor);
        QCOMPARE(last, moved);
    }

    // Each set from the first data folder that holds all of it; each cue from the first that holds that file.
    void dataFolders_data()
    {
        QTest::addColumn<QStringList>("files"); // below root a, b or c
        QTest::addColumn<QString>("setFrom");   // the root the set is read from
        QTest::addColumn<QString>("cueFrom");   // the root the error cue is played from
        const QStringList set15{"savollar/1/5/krs1.txt", "savollar/1/5/krs2.txt", "savollar/1/5/krs3.txt",
                                "savollar/1/5/hikmat.txt"};
        // Puts a root in front of each file, "a/savollar/1/5/krs1.txt", so that one list of files
        // can be placed under several roots.
        auto under = [](const QString& root, const QStringList& files) {
            QStringList placed;
            for (const QString& file : files)
                placed << root + '/' + file;
            return placed;
        };
        QTest::newRow("the first folder holds both") << under("a", set15) + under("a", {"sound/Xato.wav"}) << "a"
                                                     << "a";
        // Root a lacks three of the four files, so the set is read whole from b and not mixed from
        // both. No root has the sound, and the cue then falls back to the first, a.
        QTest::newRow("a partial set in the first folder hides nothing")
            << under("a", {"savollar/1/5/krs1.txt"}) + under("b", set15) << "b" << "a";
        // Both b and c hold the full set and the earlier root wins; the sound is looked for on its
        // own and found in c.
        QTest::newRow("set and sound from different folders")
            << under("b", set15) + under("c", set15) + under("c", {"sound/Xato.wav"}) << "b" << "c";
        QTest::newRow("no folder holds them: the first, where the error names them")
            << under("b", {"savollar/1/5/hikmat.txt"}) << "a" << "a";
    }
    void dataFolders()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, setFrom);
        QFETCH(QString, cueFrom);
        QTemporaryDir base;
        // Every file a stage the game plays: rows and masks, all given.
        const QByteArray stage =
            QByteArray("1olma#####\r\n").repeated(RowCount) + QByteArray("1111111111\r\n").repeated(RowCount);
        for (const QString& file : files)
            QVERIFY(writeFile(base.filePath(file), stage));
        DataRoots roots;
        // The order of this list is the order of the search. All three roots are passed in each
        // case, including those for which no file was written.
        for (const char* root : {"a", "b", "c"})
            roots.push_back(base.filePath(root).toStdString());
        Game game(roots);
        const Outcome outcome = game.startSet({1, 5});
        QCOMPARE(QString::fromStdString(game.setFolderPath()), base.filePath(setFrom + "/savollar/1/5"));
        // An error is due only when the set falls back to a without a's first stage being there,
        // as in the last row.
        QCOMPARE(outcome.error.has_value(), setFrom == "a" && !files.contains("a/savollar/1/5/krs1.txt"));
        // Only the path of the cue is asked for, so it does not matter that Xato.wav holds the
        // bytes of a stage and no sound.
        QCOMPARE(QString::fromStdString(game.cuePath(Cue::Error)), base.filePath(cueFrom + "/sound/Xato.wav"));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestGame)
#include "tst_game.moc"
