// Set files as lines: line ends, short and long files, stage lines and set paths. Reading the files is
// tst_puzzleset's, each kind of file that cannot be read the platform's: tst_filesystem_posix and
// tst_filesystem_win32.
#include "crossword/Board.h"
#include "crossword/PuzzleSet.h"
#include "crossword/SetFiles.h"

#include <QtTest>

using namespace krossword;

// Checks how raw bytes become numbered lines, how those lines become a stage's rows, masks and
// clues, and how set paths are put together. Qt Test runs each _data slot first, then the slot of
// the same name once per row, where QFETCH picks up the columns by name and type. All input is
// built in memory, so no test here opens a file.
Q_DECLARE_METATYPE(std::string)

class TestSetFiles : public QObject {
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("ab\r\ncd\r\n") << QStringList{"ab", "cd", ""};
        QTest::newRow("LF only") << QByteArray("ab\ncd\n") << QStringList{"ab", "cd", ""};
        QTest::newRow("CR only") << QByteArray("ab\rcd\r") << QStringList{"ab", "cd", ""};
        // Only CR followed by LF counts as one end: here LF closes "ab", then CR closes an empty
        // line before "cd".
        QTest::newRow("LF CR ends two lines") << QByteArray("ab\n\rcd") << QStringList{"ab", "", "cd"};
        // The third entry asks for a line past the text, which must read as empty.
        QTest::newRow("no end on the last line") << QByteArray("ab\r\ncd") << QStringList{"ab", "cd", ""};
        QTest::newRow("empty lines count") << QByteArray("\r\n\r\nx") << QStringList{"", "", "x"};
        QTest::newRow("spaces and tabs kept") << QByteArray(" a\tb \r\n") << QStringList{" a\tb ", ""};
        // The literal is split because \xBF would otherwise take the hex digits "ab" into its
        // escape.
        QTest::newRow("byte-order mark is text") << QByteArray("\xEF\xBB\xBF" "ab\r\n")
                                                 << QStringList{QString::fromLatin1("\xEF\xBB\xBF" "ab"), ""};
        // The explicit length 5 keeps the bytes after the NUL; without it QByteArray would stop at
        // "a".
        QTest::newRow("NUL bytes are characters") << QByteArray("a\0b\r\n", 5)
                                                  << QStringList{QString::fromLatin1("a\0b", 3), ""};
        QTest::newRow("empty file") << QByteArray() << QStringList{"", ""};
    }
    void lines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, lines);
        const LineBuffer buffer(text.toStdString());
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(QString::fromLatin1(buffer.line(static_cast<std::size_t>(i))), lines[i]);
    }

    void keepsOnlyTheLinesAskedFor()
    {
        const LineBuffer buffer("a\nb\nc\nd\n", 2);
        QCOMPARE(buffer.lineCount(), std::size_t(2));
        QCOMPARE(buffer.line(1), std::string("b"));
        // Line "c" exists in the text but lies past the limit of 2, so it reads as empty.
        QCOMPARE(buffer.line(2), std::string());
    }

    void stageLines_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<bool>("masksLoaded");
        QTest::addColumn<bool>("cluesLoaded");
        QTest::newRow("21 lines") << 21 << true << true;
        QTest::newRow("14 lines: rows, no clues") << 14 << true << false;
        QTest::newRow("7 lines: no masks") << 7 << false << false;
        QTest::newRow("empty") << 0 << false << false;
    }
    void stageLines()
    {
        QFETCH(int, lineCount);
        QFETCH(bool, masksLoaded);
        QFETCH(bool, cluesLoaded);
        QByteArray text;
        // Each line carries its own index, so a value in the stage shows which line it came from.
        for (int i = 0; i < lineCount; ++i)
            text += "line" + QByteArray::number(i) + "\r\n";
        const StageText stage = stageFromLines(LineBuffer(text.toStdString()));
        QCOMPARE(stage.answerRows[0].empty(), lineCount == 0);
        QCOMPARE(stage.maskRows[0] == "line7", masksLoaded);
        QCOMPARE(stage.maskRows[6] == "line13", masksLoaded);
        QCOMPARE(stage.clues[0] == "line14", cluesLoaded);
        QCOMPARE(stage.clues[6] == "line20", cluesLoaded);
    }

    void setFolderPaths()
    {
        QCOMPARE(setFolderFor(2, 6), std::string("savollar/2/6"));
        QCOMPARE(setFilePath(setFolderFor(3, 7), setFileName(SetRole::Stage2)), std::string("savollar/3/7/krs2.txt"));
        QCOMPARE(setFilePath(DefaultSetFolder, setFileName(SetRole::Saying)), std::string("savollar/1/5/hikmat.txt"));
    }
};

// Runs without a GUI application; the .moc include below is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSetFiles)
#include "tst_setfiles.moc"
