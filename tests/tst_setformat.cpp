// The set format as typed findings: what each fault of a stage or saying file is found as, where, and
// that the core's idea of a byte agrees with the code page the screens show.
#include "crossword/SetFormat.h"
#include "text/CodePage.h"

#include <QtTest>

using namespace krossword;

namespace {

// A stage of the English set: every row a word, its open cells lower-case letters.
const QList<QByteArray> CleanStage{
    "1cat######", "2dog######", "3book#####", "4pen######", "5apple####", "6school###", "7tree#####",
    "1000111111", "1000111111", "1000011111", "1000111111", "1000001111", "1000000111", "1000011111",
    "1. Mushuk.", "2. It.", "3. Kitob.", "4. Ruchka.", "5. Olma.", "6. Maktab.", "7. Daraxt.",
};

QByteArray fileText(const QList<QByteArray>& lines) { return lines.join("\r\n") + "\r\n"; }

// The clean stage with some lines (index from 0) replaced.
QByteArray stageWith(const QList<std::pair<int, QByteArray>>& changes)
{
    QList<QByteArray> lines = CleanStage;
    for (const auto& [index, text] : changes)
        lines[index] = text;
    return fileText(lines);
}

// "OpenHash E 12 r4 n0 [6]": kind, severity, line, row, count, columns.
QString described(const FormatFinding& found)
{
    static const char* const Kinds[] = {"MissingLines", "ExtraLines",       "ByteOrderMark",    "Utf8",
                                        "ShortAnswer",  "LongAnswer",       "ShortMask",        "LongMask",
                                        "OpenColumn0",  "BadMaskCharacter", "UntypeableAnswer", "OffKeyboard",
                                        "OpenHash",     "CapitalAnswer",    "NoOpenCell"};
    QStringList columns;
    for (const int col : found.columns)
        columns << QString::number(col);
    return QStringLiteral("%1 %2 %3 r%4 n%5 [%6]")
        .arg(QLatin1String(Kinds[static_cast<int>(found.kind)]), found.severity == Severity::Error ? "E" : "W")
        .arg(found.line)
        .arg(found.row)
        .arg(found.count)
        .arg(columns.join(u','));
}

QStringList described(const std::vector<FormatFinding>& findings)
{
    QStringList all;
    for (const FormatFinding& found : findings)
        all << described(found);
    return all;
}

} // namespace

class TestSetFormat : public QObject {
    Q_OBJECT

private slots:
    void stage_data();
    void stage();
    void saying_data();
    void saying();
    void byteClassesAgreeWithTheCodePage();
};

void TestSetFormat::stage_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("clean") << fileText(CleanStage) << QStringList{};
    QTest::newRow("14 lines: no clues, the grid still read")
        << fileText(CleanStage.mid(0, 14)) << QStringList{"MissingLines E 15 r-1 n14 []"};
    // Missing masks open nothing, and a grid without masks is not called closed.
    QTest::newRow("3 lines") << fileText(CleanStage.mid(0, 3)) << QStringList{"MissingLines E 4 r-1 n3 []"};
    QTest::newRow("two filled lines after 21, then empty ones")
        << fileText(CleanStage + QList<QByteArray>{"eski", "", "yana", "", ""})
        << QStringList{"ExtraLines W 22 r-1 n3 []"};
    // The mark explains the odd bytes after it: the bad mask character is not found on its own.
    QTest::newRow("byte-order mark")
        << "\xEF\xBB\xBF" + stageWith({{8, "1020111111"}}) << QStringList{"ByteOrderMark E 1 r-1 n0 []"};
    QTest::newRow("byte-order mark and UTF-8 on line 1: the position counts the mark")
        << "\xEF\xBB\xBF" + stageWith({{0, "1c\xC3\xA4t#####"}})
        << QStringList{"ByteOrderMark E 1 r-1 n0 []", "Utf8 E 1 r-1 n5 []"};
    QTest::newRow("UTF-8 in a clue, once for the file")
        << stageWith({{15, "2. O\xE2\x80\x98zbek."}, {16, "3. \xC3\xA4"}}) << QStringList{"Utf8 E 16 r-1 n4 []"};
    // 0xC3 0x28 is no UTF-8 sequence: a Windows-1252 letter and a bracket.
    QTest::newRow("high byte outside a sequence") << stageWith({{15, "2. \xC3("}}) << QStringList{};
    QTest::newRow("short and long rows")
        << stageWith({{1, "2dog###"}, {3, "4pen######xx"}, {8, "100011111"}, {9, "10000111111"}})
        << QStringList{"ShortAnswer E 2 r1 n7 []", "ShortMask E 9 r1 n9 []", "LongMask W 10 r2 n11 []",
                       "LongAnswer W 4 r3 n12 []"};
    // Row 1's open cells: a capital, an undefined byte, a typographic quote, and one past the word, '#'.
    QTest::newRow("open cells a pupil cannot fill, one per class")
        << stageWith({{1, "2D\x81\x92######"}, {8, "1000011112"}})
        << QStringList{"BadMaskCharacter E 9 r1 n0 [9]", "UntypeableAnswer E 2 r1 n0 [2]", "OffKeyboard E 2 r1 n0 [3]",
                       "OpenHash E 9 r1 n0 [4]", "CapitalAnswer W 2 r1 n0 [1]"};
    QTest::newRow("open column 0: a space there is right, a letter is not")
        << stageWith({{0, " cat######"}, {7, "0000111111"}, {1, "2dog######"}, {8, "0000111111"}})
        << QStringList{"OpenColumn0 E 9 r1 n0 [0]"};
    QList<std::pair<int, QByteArray>> closed;
    for (int row = 0; row < RowCount; ++row)
        closed.append({RowCount + row, "1111111111"});
    QTest::newRow("no open cell") << stageWith(closed) << QStringList{"NoOpenCell W 0 r-1 n0 []"};
}

void TestSetFormat::stage()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, expected);

    const LineBuffer lines(std::string_view(text.constData(), std::size_t(text.size())));
    const StageRead read = readStage(lines, 2);
    QCOMPARE(described(read.findings), expected);
    for (const FormatFinding& found : read.findings)
        QCOMPARE(found.stage, 2);
    // The values are what the game loads, whatever was found.
    const StageText loaded = stageFromLines(lines);
    QCOMPARE(read.stage.answerRows, loaded.answerRows);
    QCOMPARE(read.stage.maskRows, loaded.maskRows);
    QCOMPARE(read.stage.clues, loaded.clues);
}

void TestSetFormat::saying_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("three lines") << QByteArray("Bilim -\r\naql chirog'i,\r\nilm - hayot.\r\n") << QStringList{};
    // A saying short of lines still plays: its empty lines show nothing.
    QTest::newRow("two lines") << QByteArray("Bilim -\r\naql chirog'i,\r\n") << QStringList{"MissingLines W 3 r-1 n2 []"};
    QTest::newRow("a fourth line") << QByteArray("a\r\nb\r\nc\r\nd\r\n") << QStringList{"ExtraLines W 4 r-1 n1 []"};
    QTest::newRow("UTF-8") << QByteArray("Bilim -\r\naql chiro\xCA\xBBgi,\r\nilm.\r\n") << QStringList{"Utf8 E 2 r-1 n9 []"};
}

void TestSetFormat::saying()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, expected);

    const LineBuffer lines(std::string_view(text.constData(), std::size_t(text.size())));
    const SayingRead read = readSaying(lines);
    QCOMPARE(described(read.findings), expected);
    for (const FormatFinding& found : read.findings)
        QCOMPARE(found.stage, SayingStage);
    QCOMPARE(read.saying, sayingFromLines(lines));
}

// The core classifies bytes without the code page; the screens show them through it. A byte the core calls
// typeable is one a key stores as typed, one on the keyboard is printable ASCII or a letter, a capital is an
// upper-case letter, as the code page's characters have it.
void TestSetFormat::byteClassesAgreeWithTheCodePage()
{
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<unsigned char>(value);
        const QChar shown = CodePage::toUnicode(std::string_view(reinterpret_cast<const char*>(&byte), 1)).at(0);
        const std::optional<std::string> stored = typedCellText(byte);
        const bool typeable = CodePage::fromTyped(shown) == byte && stored == std::string(1, char(byte));
        QVERIFY2(typeableByte(byte) == typeable, qPrintable(QString::number(value, 16)));
        QVERIFY2(onKeyboard(byte) == ((value >= 0x20 && value < 0x7F) || shown.isLetter()),
                 qPrintable(QString::number(value, 16)));
        QVERIFY2(capitalLetter(byte) == shown.isUpper(), qPrintable(QString::number(value, 16)));
    }
}

QTEST_MAIN(TestSetFormat)
#include "tst_setformat.moc"
