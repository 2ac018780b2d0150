// Set files as teachers and file systems really leave them, loaded through the crossword screen: what is
// not a regular file, and a stage that would show a wrong grid or could not be solved, gives the file-open
// error and leaves the board as it was; other odd contents load as bytes.
// The big files are made here, in a temporary folder, and never kept.
#include "screens/crossword/Unit1.h"
#include "toolkit/Accessibility.h"
#include "toolkit/ErrorReport.h"
#include "toolkit/Label.h"
#include "toolkit/StringGrid.h"

#include "Recorders.h"
#include "BoardSetUp.h"
#include "SolveBoard.h"
#include "TestFiles.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace krossword;

namespace {

const QString BadSet = QStringLiteral("savollar/2/5");

enum class Bad { Folder, Fifo, LinkToDevZero, RemovedAfterStage1, Contents };

// A stage whose answer row r is <first> q w e r t y u <r> z under the mask 1010101010: every other cell
// given, the rest open.
QByteArray goodStage(char first, const QByteArray& lineEnd = "\r\n")
{
    QByteArrayList lines;
    for (int row = 0; row < RowCount; ++row)
        lines << QByteArray(1, first) + "qwertyu" + QByteArray::number(row) + "z";
    for (int row = 0; row < RowCount; ++row)
        lines << "1010101010";
    for (int clue = 1; clue <= ClueCount; ++clue)
        lines << QByteArray(1, first) + " izoh " + QByteArray::number(clue);
    return lines.join(lineEnd) + lineEnd;
}

// The grid goodStage(first) leaves, or with solved its answers typed in: one byte a cell, '~' for a cell
// without text.
QByteArrayList goodCells(char first, bool solved = false)
{
    QByteArrayList rows;
    for (int row = 0; row < RowCount; ++row)
        rows << QByteArray(1, first) + (solved ? "qwertyu" + QByteArray::number(row) + "z"
                                               : " w r y " + QByteArray::number(row) + " ");
    return rows;
}

QByteArray repeated(const QByteArray& piece, qsizetype times)
{
    QByteArray bytes;
    bytes.reserve(piece.size() * times);
    for (qsizetype i = 0; i < times; ++i)
        bytes += piece;
    return bytes;
}

// UTF-16 LE with its byte-order mark, as Notepad's "Unicode" saves it.
QByteArray utf16(const QByteArray& latin)
{
    QByteArray bytes("\xFF\xFE");
    for (const char c : latin)
        bytes += QByteArray(1, c) + QByteArray(1, '\0');
    return bytes;
}

// The report of a failed pick-up comes once the shown screen is exposed: wait for that, then let it come.
void settleShown(QWidget& form)
{
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
}

} // namespace

Q_DECLARE_METATYPE(Bad)

class TestBadFiles : public QObject {
    Q_OBJECT

private:
    QString m_startDir;
    Recorders m_recorded;

    static bool writeSet(const QString& folder, char first)
    {
        bool written = true;
        for (int stage = 1; stage <= 3; ++stage)
            written = writeFile(folder + "/krs" + QString::number(stage) + ".txt", goodStage(first)) && written;
        return writeFile(folder + "/hikmat.txt", "birinchi\r\nikkinchi\r\nuchinchi\r\n") && written;
    }

    static void spoil(Bad bad, const QString& path, const QByteArray& contents)
    {
        QFile::remove(path);
        const QByteArray native = QFile::encodeName(path);
        switch (bad) {
        case Bad::Folder: QVERIFY(QDir().mkdir(path)); break;
        case Bad::Fifo: QCOMPARE(::mkfifo(native.constData(), 0644), 0); break;
        case Bad::LinkToDevZero: QCOMPARE(::symlink("/dev/zero", native.constData()), 0); break;
        case Bad::RemovedAfterStage1: break;
        case Bad::Contents: QVERIFY(writeFile(path, contents)); break;
        }
    }

    static QByteArrayList cellsOf(const TForm1& form)
    {
        QByteArrayList rows;
        for (int row = 0; row < RowCount; ++row) {
            QByteArray shown;
            for (int col = 0; col < ColCount; ++col) {
                const std::string& text = form.StringGrid1->cell(col, row);
                shown += text.empty() ? QByteArray("~") : QByteArray::fromStdString(text);
            }
            rows << shown;
        }
        return rows;
    }

    // Picks up the set with one bad file and checks what the board, the labels and the report show.
    void loadSet(Bad bad, const QString& file, const QByteArray& contents, int stage, const QString& error,
                 const QByteArrayList& cells, const QByteArray& answerRow0, const QString& clue1)
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const WorkingDirectory inRoot(root.path());
        QVERIFY(inRoot.entered());
        QVERIFY(writeSet(root.filePath("savollar/1/5"), 'A'));
        QVERIFY(writeSet(root.filePath(BadSet), 'B'));
        const QString path = root.filePath(BadSet + "/" + file);
        if (bad != Bad::RemovedAfterStage1)
            spoil(bad, path, contents);
        m_recorded.errors.clear();

        TForm1 form;
        QVERIFY(m_recorded.errors.isEmpty());
        form.show(); // the visit from the menu: the program starts BadSet as the screen shows
        form.FormActivate({2, 5});
        settleShown(form);
        if (stage > 1) {
            QVERIFY2(m_recorded.errors.isEmpty(), qPrintable(m_recorded.errors.join('\n')));
            if (bad == Bad::RemovedAfterStage1)
                QVERIFY(QFile::remove(path));
            // Each stage before it solved and checked: the check loads the next.
            for (int solved = 1; solved < stage; ++solved) {
                forEachOpenAnswer(form.board(), [&form](int col, int row, char answer) {
                    BoardSetUp::setCell(form, col, row, std::string(1, answer));
                });
                form.BitBtn2Click();
            }
        }

        if (error.isEmpty())
            QVERIFY2(m_recorded.errors.isEmpty(), qPrintable(m_recorded.errors.join('\n')));
        else
            QCOMPARE(m_recorded.errors, QStringList{QStringLiteral("Cannot open file \"%1/%2/%3\". %4")
                                               .arg(QDir::currentPath(), BadSet, file, error)});
        QCOMPARE(cellsOf(form), cells);
        QCOMPARE(QByteArray::fromStdString(form.board().AnswerRows[0]), answerRow0);
        QCOMPARE(form.Label5->text(), clue1);
        QCOMPARE(form.game().solvedCount(), stage - 1);
        if (stage == 1 && error.isEmpty() && file == "hikmat.txt")
            QCOMPARE(form.Label2->text().size(), contents.indexOf('\n'));
        if (contents.size() > 10000)
            qInfo("crossword window %d x %d pixels", form.width(), form.height());
    }

private slots:
    void initTestCase()
    {
        Accessibility::installFactories();
        m_startDir = QDir::currentPath();
    }
    void cleanupTestCase()
    {
        QDir::setCurrent(m_startDir);
    }

    void load_data()
    {
        QTest::addColumn<Bad>("bad");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("stage");        // 1: the pick-up; 2, 3: the check's load after a good pick-up
        QTest::addColumn<QString>("error");    // the reason in the file-open error; empty: it loads
        QTest::addColumn<QByteArrayList>("cells");
        QTest::addColumn<QByteArray>("answerRow0");
        QTest::addColumn<QString>("clue1");

        // Before the pick-up the board holds the default set, savollar/1/5, made with 'A'.
        const QByteArrayList startBoard = goodCells('A');
        const QByteArray startRow0 = "Aqwertyu0z";
        const QString startClue = QStringLiteral("A izoh 1");
        const QByteArrayList goodBoard = goodCells('B');
        const QByteArray goodRow0 = "Bqwertyu0z";
        const QString goodClue = QStringLiteral("B izoh 1");
        // For stage 2 and 3 rows: the solved stage before, as the check found it.
        const QByteArrayList untouched = goodCells('B', true);

        // Which kinds of file cannot be opened, and with which text, is tst_setfiles' to say; here one of
        // them for each file the screen reads, at the step that reads it.
        QTest::newRow("krs1.txt is a folder") << Bad::Folder << "krs1.txt" << QByteArray() << 1 << "Is a directory"
                                              << startBoard << startRow0 << startClue;
        QTest::newRow("hikmat.txt is a FIFO") << Bad::Fifo << "hikmat.txt" << QByteArray() << 1
                                              << "Invalid argument" << startBoard << startRow0 << startClue;
        QTest::newRow("krs3.txt is /dev/zero") << Bad::LinkToDevZero << "krs3.txt" << QByteArray() << 3
                                               << "Invalid argument" << untouched << goodRow0 << goodClue;
        QTest::newRow("krs2.txt disappears after stage 1")
            << Bad::RemovedAfterStage1 << "krs2.txt" << QByteArray() << 2 << "No such file or directory"
            << untouched << goodRow0 << goodClue;

        // A stage that would show a wrong grid or could never be solved is refused the same way, with its reason.
        const QString nulLine = QStringLiteral("The file is not text: it holds bytes no text file holds");
        QTest::newRow("krs1.txt of NUL bytes")
            << Bad::Contents << "krs1.txt" << QByteArray(4096, '\0') << 1 << nulLine << startBoard << startRow0
            << startClue;
        QTest::newRow("krs2.txt of NUL bytes")
            << Bad::Contents << "krs2.txt" << QByteArray(4096, '\0') << 2 << nulLine << untouched << goodRow0 << goodClue;
        QTest::newRow("krs1.txt of CR only: empty lines")
            << Bad::Contents << "krs1.txt" << QByteArray(40, '\r') << 1
            << "Line 1 (answer row 1) has 0 characters, fewer than the 10 cells of a row" << startBoard << startRow0
            << startClue;
        QTest::newRow("krs1.txt with a byte-order mark")
            << Bad::Contents << "krs1.txt" << "\xEF\xBB\xBF" + goodStage('B') << 1
            << "The file begins with a UTF-8 byte-order mark, which would shift row 1" << startBoard << startRow0
            << startClue;
        // UTF-8 is not read byte by byte into the grid: the two bytes of 'é' (C3 A9) would take two cells.
        QTest::newRow("krs1.txt in UTF-8")
            << Bad::Contents << "krs1.txt" << goodStage('B').replace("Bqwertyu0z", "B\xC3\xA9wertyu0z") << 1
            << "Line 1 is UTF-8, whose letters would take two cells each" << startBoard << startRow0 << startClue;
        // UTF-16: each CR ends a line and its NUL starts the next, up to the LF; the rows cannot be read.
        QTest::newRow("krs1.txt in UTF-16")
            << Bad::Contents << "krs1.txt" << utf16(goodStage('B')) << 1
            << "The file is UTF-16, whose letters take two bytes each" << startBoard << startRow0 << startClue;
        QTest::newRow("krs3.txt with a mask character other than 0 and 1")
            << Bad::Contents << "krs3.txt" << goodStage('B').replace("1010101010\r\n", "1010x01010\r\n") << 3
            << "Line 8 (mask row 1) has a character other than 0 and 1 at character 5" << untouched << goodRow0
            << goodClue;

        // Odd contents that leave a grid a pupil can solve load as they are.
        QTest::newRow("krs1.txt with CR line ends") << Bad::Contents << "krs1.txt" << goodStage('B', "\r") << 1
                                                    << QString() << goodBoard << goodRow0 << goodClue;
        // Rows of 100 000 characters: only the first ten reach the grid; the clue is taken whole.
        QTest::newRow("krs1.txt with lines of 100 000 characters")
            << Bad::Contents << "krs1.txt"
            << repeated(QByteArray(100000, 'w') + "\r\n", RowCount) + repeated(QByteArray(100000, '1') + "\r\n", RowCount)
                   + repeated(QByteArray(100000, 'c') + "\r\n", ClueCount)
            << 1 << QString() << QByteArrayList(RowCount, QByteArray(ColCount, 'w')) << QByteArray(100000, 'w')
            << QString(100000, u'c');
        QTest::newRow("hikmat.txt with lines of 100 000 characters")
            << Bad::Contents << "hikmat.txt" << repeated(QByteArray(100000, 's') + "\n", 3) << 1 << QString()
            << goodBoard << goodRow0 << goodClue;
        // UTF-8 in a clue alone: the grid is right, and the clue shows its bytes one by one ("Ã©").
        QTest::newRow("krs1.txt with a clue in UTF-8")
            << Bad::Contents << "krs1.txt" << goodStage('B').replace("B izoh 1", "B izoh \xC3\xA9") << 1 << QString()
            << goodBoard << goodRow0 << QString::fromUtf8("B izoh \xC3\x83\xC2\xA9");
    }
    void load()
    {
        QFETCH(Bad, bad);
        QFETCH(QString, file);
        QFETCH(QByteArray, contents);
        QFETCH(int, stage);
        QFETCH(QString, error);
        QFETCH(QByteArrayList, cells);
        QFETCH(QByteArray, answerRow0);
        QFETCH(QString, clue1);
        loadSet(bad, file, contents, stage, error, cells, answerRow0, clue1);
    }

    // A stage file of 50 MB, made here rather than held in the table: a stage, then junk the game never reads.
    void fiftyMegabyteStage()
    {
        const QByteArray contents = goodStage('B') + repeated(QByteArray(98, 'x') + "\r\n", 500 * 1024);
        loadSet(Bad::Contents, "krs1.txt", contents, 1, QString(), goodCells('B'), "Bqwertyu0z", QStringLiteral("B izoh 1"));
    }
};

QTEST_MAIN(TestBadFiles)
#include "tst_badfiles.moc"
