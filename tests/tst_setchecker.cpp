// The set checker over set folders that each show one fault, its verdicts against the rules of play,
// its command line and its default set folders.
#include "crossword/Board.h"
#include "toolkit/CodePage.h"
#include "tools/SetChecker.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

using namespace krossword;

namespace {

const QString CheckFixtures = QStringLiteral(FIXTURES_DIR "/check");

struct Run {
    int status;
    QStringList findings; // every output line but the summary
    QString summary;
    QString errors;
};

Run run(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    Run result;
    result.status = runCheck(arguments, out, err);
    result.findings = QString::fromStdString(out.str()).split(u'\n', Qt::SkipEmptyParts);
    if (!result.findings.isEmpty())
        result.summary = result.findings.takeLast();
    result.errors = QString::fromStdString(err.str());
    return result;
}

// An expected finding is written "E krs1.txt:3 part of the message" (E error, W warning; line 0 for
// the whole file). It matches an output line of the folder checked when all three parts agree.
bool matches(const QString& expected, const QString& folder, const QString& output)
{
    static const QRegularExpression expectedForm(QStringLiteral("^([EW]) ([a-z0-9]+\\.txt):(\\d+) (.+)$"));
    static const QRegularExpression outputForm(
        QStringLiteral("^([a-z0-9]+\\.txt)(?::(\\d+))?: (xato|ogohlantirish): (.+)$"));
    const QRegularExpressionMatch want = expectedForm.match(expected);
    Q_ASSERT(want.hasMatch());
    if (!output.startsWith(folder + u'/'))
        return false;
    const QRegularExpressionMatch got = outputForm.match(output.mid(folder.size() + 1));
    if (!got.hasMatch())
        return false;
    const QString severity = want.captured(1) == u"E" ? QStringLiteral("xato") : QStringLiteral("ogohlantirish");
    const QString line = want.captured(3) == u"0" ? QString() : want.captured(3);
    return got.captured(1) == want.captured(2) && got.captured(2) == line && got.captured(3) == severity
        && got.captured(4).contains(want.captured(4));
}

// Plays a stage loaded first in a run: every open cell the cursor reaches gets its answer as the
// pupil would type it. True when the check then finds the grid right.
bool solvableByTyping(const StageText& stage)
{
    Board board;
    board.takeStage(stage);
    for (int row = 0; row < RowCount; ++row)
        for (int col = 1; col < ColCount; ++col) {
            const auto r = static_cast<std::size_t>(row);
            const std::optional<char> answer = rowChar(stage.answerRows[r], col);
            if (rowChar(stage.maskRows[r], col) != '0' || !answer)
                continue;
            const QChar key = CodePage::toUnicode(std::string_view(&*answer, 1)).at(0);
            if (const std::optional<unsigned char> typed = CodePage::fromTyped(key))
                if (std::optional<std::string> text = typedCellText(*typed))
                    board.setCell(col, row, std::move(*text));
        }
    return board.solved();
}

void copyCleanSet(const QString& to)
{
    QVERIFY(QDir().mkpath(to));
    for (const char* name : {"krs1.txt", "krs2.txt", "krs3.txt", "hikmat.txt"})
        QVERIFY(QFile::copy(CheckFixtures + "/clean/" + name, to + u'/' + QLatin1String(name)));
}

} // namespace

class TestSetChecker : public QObject {
    Q_OBJECT

private slots:
    void findings_data();
    void findings();
    void errorsMeanUnsolvable_data();
    void errorsMeanUnsolvable();
    void usage_data();
    void usage();
    void defaultFoldersAreTheNineSets();
};

void TestSetChecker::findings_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("strictStatus");

    QTest::newRow("clean") << "clean" << QStringList{} << 0 << 0;

    QTest::newRow("stage file missing")
        << "missing_krs2" << QStringList{"E krs2.txt:0 o'yin shu xatoni ko'rsatadi: Cannot open file \""} << 1 << 1;
    QTest::newRow("saying file missing")
        << "missing_hikmat" << QStringList{"E hikmat.txt:0 Cannot open file \""} << 1 << 1;
    QTest::newRow("stage file of 14 lines")
        << "short_stage" << QStringList{"E krs2.txt:15 14 ta qator bor: 15-21-qatorlar yo'q"} << 1 << 1;
    QTest::newRow("answer row of 7 characters")
        << "short_answer" << QStringList{"E krs1.txt:3 javob qatori 10 belgidan qisqa (7 ta belgi)"} << 1 << 1;
    QTest::newRow("mask row of 9 characters")
        << "short_mask" << QStringList{"E krs3.txt:9 niqob qatori 10 belgidan qisqa (9 ta belgi)"} << 1 << 1;
    QTest::newRow("mask character 2")
        << "bad_mask" << QStringList{"E krs2.txt:10 5-belgi '2'; bunday katak bo'sh qoladi"} << 1 << 1;
    QTest::newRow("open cell in column 0")
        << "open_column0" << QStringList{"E krs3.txt:11 birinchi ustunga kursor bormaydi"} << 1 << 1;
    QTest::newRow("tab as an open cell's answer")
        << "control_answer" << QStringList{"E krs1.txt:2 yoza olmaydi: 3-belgi (kod 9)"} << 1 << 1;
    QTest::newRow("byte the code page leaves undefined as an answer")
        << "undefined_byte" << QStringList{"E krs2.txt:1 yoza olmaydi: 3-belgi (kod 129)"} << 1 << 1;

    // The mark's three bytes also push the last three answers of row 0 past the tenth character.
    QTest::newRow("byte-order mark")
        << "byte_order_mark"
        << QStringList{"W krs1.txt:1 BOM (EF BB BF baytlari)", "W krs1.txt:1 keyingi 3 ta belgini o'yin o'qimaydi"}
        << 0 << 1;
    QTest::newRow("answer row of 12 characters")
        << "long_row" << QStringList{"W krs2.txt:4 javob qatori 10 belgidan uzun: keyingi 2 ta"} << 0 << 1;
    QTest::newRow("two lines after line 21, then empty ones")
        << "extra_lines" << QStringList{"W krs3.txt:22 yana 2 ta qator bor"} << 0 << 1;
    QTest::newRow("saying file of 2 lines")
        << "short_saying" << QStringList{"W hikmat.txt:3 2 ta qator bor: 3-qator yo'q"} << 0 << 1;
    QTest::newRow("UTF-8 quotation mark in a clue")
        << "utf8" << QStringList{"W krs1.txt:16 5-belgidan UTF-8 baytlari"} << 0 << 1;
    QTest::newRow("clue under the question-mark picture")
        << "long_clue" << QStringList{"W krs2.txt:16 x = 920 dan keyingi qismi so'roq belgisi rasmi ostida"} << 0 << 1;
    QTest::newRow("saying past the window's edge")
        << "long_saying" << QStringList{"W hikmat.txt:2 oyna chetidan (x = 1049) chiqib"} << 0 << 1;
    QTest::newRow("stage without an open cell")
        << "no_open_cell" << QStringList{"W krs3.txt:0 birorta ochiq katak ('0') yo'q"} << 0 << 1;
    QTest::newRow("capital letter as an open cell's answer")
        << "upper_case" << QStringList{"W krs1.txt:4 bosh harf: 2-belgi 'K'; o'quvchi Shift"} << 0 << 1;
}

void TestSetChecker::findings()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, expected);
    QFETCH(int, status);
    QFETCH(int, strictStatus);

    const QString path = CheckFixtures + u'/' + folder;
    const Run plain = run({path.toStdString()});
    const Run strict = run({"--strict", path.toStdString()});

    QStringList unmatched = plain.findings;
    for (const QString& want : expected) {
        const auto found = std::find_if(unmatched.begin(), unmatched.end(),
                                        [&](const QString& line) { return matches(want, path, line); });
        QVERIFY2(found != unmatched.end(), qPrintable(want + "\nnot in:\n" + plain.findings.join(u'\n')));
        unmatched.erase(found);
    }
    QVERIFY2(unmatched.isEmpty(), qPrintable("unexpected:\n" + unmatched.join(u'\n')));

    const auto errors = std::count_if(expected.begin(), expected.end(), [](const QString& e) { return e[0] == u'E'; });
    QCOMPARE(plain.summary, QStringLiteral("1 ta to'plam tekshirildi: %1 xato, %2 ogohlantirish")
                                .arg(errors)
                                .arg(expected.size() - errors));
    QCOMPARE(plain.status, status);
    QCOMPARE(strict.findings, plain.findings);
    QCOMPARE(strict.status, strictStatus);
    QVERIFY(plain.errors.isEmpty());
}

// Every fixture's stage files, read as the game reads them: a stage the checker calls unsolvable must
// fail when a pupil types every answer, and every other stage must then be right.
void TestSetChecker::errorsMeanUnsolvable_data()
{
    QTest::addColumn<QString>("stageFile");
    const QStringList folders = QDir(CheckFixtures).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QVERIFY(folders.size() >= 19);
    for (const QString& folder : folders)
        for (int stage = 1; stage <= 3; ++stage) {
            const QString file = folder + u'/' + QString::fromStdString(stageFileName(stage));
            if (QFile::exists(CheckFixtures + u'/' + file))
                QTest::newRow(qPrintable(file)) << CheckFixtures + u'/' + file;
        }
}

void TestSetChecker::errorsMeanUnsolvable()
{
    QFETCH(QString, stageFile);
    const std::string path = stageFile.toStdString();
    const std::string folder = QFileInfo(stageFile).path().toStdString();

    bool calledUnsolvable = false;
    for (const Finding& finding : SetChecker().checkSet(folder))
        if (finding.path.ends_with(QFileInfo(stageFile).fileName().toStdString()) && finding.severity == Severity::Error)
            calledUnsolvable = calledUnsolvable || finding.message.find("yechib bo'lmaydi") != std::string::npos;

    QCOMPARE(solvableByTyping(stageFromLines(loadLines(path, StageLineCount))), !calledUnsolvable);
}

void TestSetChecker::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("help") << QStringList{"--help"} << 0 << "Foydalanish: krossword-check [--strict]" << "";
    QTest::newRow("help before a missing folder")
        << QStringList{"no/such/set", "--help"} << 0 << "Chiqish kodlari:" << "";
    QTest::newRow("unknown option")
        << QStringList{"--fix"} << 2 << "" << "noma'lum parametr: --fix";
    QTest::newRow("unknown short option after a folder")
        << QStringList{CheckFixtures + "/clean", "-s"} << 2 << "" << "noma'lum parametr: -s";
    QTest::newRow("two folders")
        << QStringList{CheckFixtures + "/clean", CheckFixtures + "/long_row"} << 0
        << "2 ta to'plam tekshirildi: 0 xato, 1 ogohlantirish" << "";
}

void TestSetChecker::usage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    std::vector<std::string> args;
    for (const QString& argument : arguments)
        args.push_back(argument.toStdString());
    std::ostringstream output;
    std::ostringstream errors;
    QCOMPARE(runCheck(args, output, errors), status);
    const QString printed = QString::fromStdString(output.str());
    QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.contains(out), qPrintable(printed));
    const QString complained = QString::fromStdString(errors.str());
    QVERIFY2(err.isEmpty() ? complained.isEmpty() : complained.contains(err), qPrintable(complained));
}

void TestSetChecker::defaultFoldersAreTheNineSets()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

    for (int subject = 1; subject <= 3; ++subject)
        for (int grade = 5; grade <= 7; ++grade)
            copyCleanSet(QString::fromStdString(setFolderFor(subject, grade)));
    const Run clean = run({"--strict"});
    QCOMPARE(clean.findings, QStringList{});
    QCOMPARE(clean.summary, QStringLiteral("9 ta to'plam tekshirildi: 0 xato, 0 ogohlantirish"));
    QCOMPARE(clean.status, 0);

    QVERIFY(QFile::remove(QStringLiteral("savollar/2/6/krs3.txt")));
    const Run missing = run({});
    const QString full = QDir(work.path()).absoluteFilePath(QStringLiteral("savollar/2/6/krs3.txt"));
    QCOMPARE(missing.findings,
             QStringList{"savollar/2/6/krs3.txt: xato: faylni ochib bo'lmadi, o'yin shu xatoni ko'rsatadi: "
                         "Cannot open file \"" + full + "\". No such file or directory"});
    QCOMPARE(missing.summary, QStringLiteral("9 ta to'plam tekshirildi: 1 xato, 0 ogohlantirish"));
    QCOMPARE(missing.status, 1);
}

QTEST_MAIN(TestSetChecker)
#include "tst_setchecker.moc"
