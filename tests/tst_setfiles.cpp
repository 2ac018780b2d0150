// Reading set files: line ends, short and long files, stage lines and set paths. The file-open error for
// each kind of file that cannot be read is the platform's: tst_filesystem_posix and tst_filesystem_win32.
#include "crossword/Board.h"
#include "crossword/SetFiles.h"

#include "TestFiles.h"

#include <QDir>
#include <QtTest>

using namespace krossword;

// Writes small files into a scratch working folder and loads them through loadLines, then checks
// what LineBuffer hands back by index, including indexes past the end. The stage test skips the
// disk: it builds numbered lines in memory and checks where stageFromLines puts them, so a shifted
// block shows at once. The scratch folder has to be entered before the first load, because files
// are written under its path but opened by bare name. The path test builds strings and touches no
// files.
Q_DECLARE_METATYPE(std::string)

class TestSetFiles : public QObject {
    Q_OBJECT

private:
    ScratchWorkingFolder m_dir;

    // The leading :: picks the free function; unqualified, the name would find this member and
    // hide the other.
    void writeFile(const QString& name, const QByteArray& bytes) { QVERIFY(::writeFile(m_dir.filePath(name), bytes)); }

private slots:
    void initTestCase() { QVERIFY(m_dir.enter()); }
    void cleanupTestCase() { m_dir.leave(); }

    void lines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("ab\r\ncd\r\n") << QStringList{"ab", "cd", ""};
        QTest::newRow("LF only") << QByteArray("ab\ncd\n") << QStringList{"ab", "cd", ""};
        QTest::newRow("CR only") << QByteArray("ab\rcd\r") << QStringList{"ab", "cd", ""};
        // LF ends "ab", then CR ends an empty line of its own; the pair is one line end only in
        // the order CR LF.
        QTest::newRow("LF CR ends two lines") << QByteArray("ab\n\rcd") << QStringList{"ab", "", "cd"};
        QTest::newRow("no end on the last line") << QByteArray("ab\r\ncd") << QStringList{"ab", "cd", ""};
        QTest::newRow("empty lines count") << QByteArray("\r\n\r\nx") << QStringList{"", "", "x"};
        QTest::newRow("spaces and tabs kept") << QByteArray(" a\tb \r\n") << QStringList{" a\tb ", ""};
        QTest::newRow("byte-order mark is text") << QByteArray("\xEF\xBB\xBF" "ab\r\n")
                                                 << QStringList{QString::fromLatin1("\xEF\xBB\xBF" "ab"), ""};
        // The length 5 is given because a constructor from the plain literal would stop at the NUL
        // after "a".
        QTest::newRow("NUL bytes are characters") << QByteArray("a\0b\r\n", 5)
                                                  << QStringList{QString::fromLatin1("a\0b", 3), ""};
        QTest::newRow("empty file") << QByteArray() << QStringList{"", ""};
    }
    void lines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, lines);
        writeFile("lines.txt", text);
        const LineBuffer buffer = loadLines("lines.txt");
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(QString::fromLatin1(buffer.line(static_cast<std::size_t>(i))), lines[i]);
    }

    void keepsOnlyTheLinesAskedFor()
    {
        writeFile("many.txt", QByteArray("a\nb\nc\nd\n"));
        const LineBuffer buffer = loadLines("many.txt", 2);
        QCOMPARE(buffer.lineCount(), std::size_t(2));
        QCOMPARE(buffer.line(1), std::string("b"));
        // The file has a "c" here, but a load limited to two lines answers the index after them as
        // empty.
        QCOMPARE(buffer.line(2), std::string());
    }

    void stageLines_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<bool>("masksLoaded");
        QTest::addColumn<bool>("cluesLoaded");
        QTest::newRow("21 lines") << 21 << true << true;
        // Indexes 0 to 13 fill seven answer rows and seven masks; the clues start at 14, so none
        // is loaded.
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
        for (int i = 0; i < lineCount; ++i)
            text += "line" + QByteArray::number(i) + "\r\n";
        const StageText stage = stageFromLines(LineBuffer(text.toStdString()));
        QCOMPARE(stage.answerRows[0].empty(), lineCount == 0);
        // Comparing the match with the flag checks both ways: "line7" must be there with 14 lines
        // and must not with 7.
        QCOMPARE(stage.maskRows[0] == "line7", masksLoaded);
        QCOMPARE(stage.maskRows[6] == "line13", masksLoaded);
        QCOMPARE(stage.clues[0] == "line14", cluesLoaded);
        QCOMPARE(stage.clues[6] == "line20", cluesLoaded);
    }

    void setFolderPaths()
    {
        QCOMPARE(setFolderFor(2, 6), std::string("savollar/2/6"));
        QCOMPARE(setFilePath(setFolderFor(3, 7), stageFileName(2)), std::string("savollar/3/7/krs2.txt"));
        QCOMPARE(setFilePath(DefaultSetFolder, SayingFileName), std::string("savollar/1/5/hikmat.txt"));
    }
};

QTEST_GUILESS_MAIN(TestSetFiles)
#include "tst_setfiles.moc"
