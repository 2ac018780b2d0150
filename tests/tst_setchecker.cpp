// The set checker over set folders that each show one fault, its verdicts against the rules of play,
// its command line and its default set folders.
#include "crossword/Board.h"
#include "tools/SetChecker.h"

#include "SolveBoard.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

using namespace krossword;

namespace {

// Each fixture is a teacher's working folder; most hold one set, savollar/1/5, with one fault.
const QString CheckFixtures = QStringLiteral(FIXTURES_DIR "/check");
const QStringList FixtureSet{QStringLiteral("savollar/1/5")};

struct Run {
    int status;
    QStringList findings; // every output line but the summary
    QString summary;      // empty where the checker had nothing to count
    QString errors;
};

Run run(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    Run result;
    result.status = runCheck(arguments, out, err);
    result.findings = QString::fromStdString(out.str()).split(u'\n', Qt::SkipEmptyParts);
    if (!result.findings.isEmpty() && result.findings.last().contains(QStringLiteral(" ta to'plam tekshirildi: ")))
        result.summary = result.findings.takeLast();
    result.errors = QString::fromStdString(err.str());
    return result;
}

// An expected finding is written "E 2-krossvord, 4-qator savoli | part of the message" (E error, W
// warning): a place in the fixture's set, or a path as printed ("E savollar/1/8 | ..."). It matches an
// output line when all parts agree.
bool matches(const QString& expected, const QString& output)
{
    static const QRegularExpression expectedForm(QStringLiteral("^([EW]) (.+?) \\| (.+)$"));
    static const QRegularExpression outputForm(QStringLiteral("^(.+?): (xato|ogohlantirish): (.+)$"));
    const QRegularExpressionMatch want = expectedForm.match(expected);
    Q_ASSERT(want.hasMatch());
    const QRegularExpressionMatch got = outputForm.match(output);
    if (!got.hasMatch())
        return false;
    const QString place = want.captured(2).startsWith(u"savollar") ? want.captured(2)
                                                                     : FixtureSet[0] + QStringLiteral(", ") + want.captured(2);
    const QString severity = want.captured(1) == u"E" ? QStringLiteral("xato") : QStringLiteral("ogohlantirish");
    return got.captured(1) == place && got.captured(2) == severity && got.captured(3).contains(want.captured(3));
}

// Plays a stage loaded first in a run: every open cell the cursor reaches gets its answer as the
// pupil would type it. True when the check then finds the grid right.
bool solvableByTyping(const StageText& stage)
{
    Board board;
    board.takeStage(stage);
    typeAnswers(board);
    return board.solved();
}

void copyCleanSet(const QString& to)
{
    QVERIFY(QDir().mkpath(to));
    for (const char* name : {"krs1.txt", "krs2.txt", "krs3.txt", "hikmat.txt"})
        QVERIFY(QFile::copy(CheckFixtures + "/clean/savollar/1/5/" + name, to + u'/' + QLatin1String(name)));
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
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("strictStatus");

    QTest::newRow("clean") << "clean" << FixtureSet << QStringList{} << 0 << 0;

    QTest::newRow("stage file missing")
        << "missing_krs2" << FixtureSet << QStringList{"E 2-krossvord | krs2.txt fayli yo'q: o'yin bu sinf tanlanganda xato beradi"} << 1 << 1;
    QTest::newRow("saying file missing")
        << "missing_hikmat" << FixtureSet << QStringList{"E hikmat | hikmat.txt fayli yo'q"} << 1 << 1;
    QTest::newRow("stage file of 14 lines")
        << "short_stage" << FixtureSet << QStringList{"E 2-krossvord, 1-qator savoli | 14 ta qator bor: 15-21-qatorlar yo'q"} << 1 << 1;
    QTest::newRow("answer row of 7 characters")
        << "short_answer" << FixtureSet << QStringList{"E 1-krossvord, 3-qator so'zi | javob qatori 10 belgidan qisqa (7 ta belgi)"} << 1 << 1;
    QTest::newRow("mask row of 9 characters")
        << "short_mask" << FixtureSet << QStringList{"E 3-krossvord, 2-qator niqobi | niqob qatori 10 belgidan qisqa (9 ta belgi)"} << 1 << 1;
    QTest::newRow("mask character 2")
        << "bad_mask" << FixtureSet << QStringList{"E 2-krossvord, 3-qator niqobi | 5-belgi '2'; bunday katak bo'sh qoladi"} << 1 << 1;
    QTest::newRow("open cell in column 0")
        << "open_column0" << FixtureSet << QStringList{"E 3-krossvord, 4-qator niqobi | birinchi ustunga kursor bormaydi"} << 1 << 1;
    QTest::newRow("tab as an open cell's answer")
        << "control_answer" << FixtureSet << QStringList{"E 1-krossvord, 2-qator so'zi | yoza olmaydi: 3-belgi (kod 9)"} << 1 << 1;
    QTest::newRow("byte the code page leaves undefined as an answer")
        << "undefined_byte" << FixtureSet << QStringList{"E 2-krossvord, 1-qator so'zi | yoza olmaydi: 3-belgi (kod 129)"} << 1 << 1;

    QTest::newRow("open cell whose answer is the blocked cell's #")
        << "open_hash" << FixtureSet << QStringList{"E 2-krossvord, 5-qator niqobi | javobi '#': 7-belgi '0'; o'quvchi '#' yozishi"} << 1 << 1;
    QTest::newRow("typographic quote as an open cell's answer")
        << "typographic_quote" << FixtureSet << QStringList{"E 3-krossvord, 1-qator so'zi | klaviaturada yo'q belgi: 5-belgi '\u2019'"} << 1 << 1;
    // The mark's three bytes shift row 0; what follows from that is not listed on its own.
    QTest::newRow("byte-order mark")
        << "byte_order_mark" << FixtureSet << QStringList{"E 1-krossvord, 1-qator so'zi | BOM (EF BB BF baytlari)"} << 1 << 1;
    // One finding for the file, where the single bytes would show an odd capital 'Ê' in an open cell.
    QTest::newRow("saved as UTF-8")
        << "utf8" << FixtureSet
        << QStringList{"E 1-krossvord, 4-qator so'zi | fayl UTF-8 kodlashda saqlangan; uni Windows-1252 (ANSI) kodlashda saqlang"} << 1 << 1;
    QTest::newRow("folder the game never reads")
        << "wrong_folder" << QStringList{"savollar/1/8"}
        << QStringList{"E savollar/1/8 | to'plam papkasi emas: o'yin faqat savollar/<1..3>/<5..7>"} << 1 << 1;
    QTest::newRow("file in place of the set folder")
        << "file_for_folder" << FixtureSet << QStringList{"E savollar/1/5 | papka emas, fayl"} << 1 << 1;
    // Nothing to count: the one line is all.
    QTest::newRow("no savollar where it runs")
        << "no_savollar" << QStringList{} << QStringList{"E savollar | bu papkada savollar papkasi yo'q"} << 1 << 1;
    QTest::newRow("answer row of 12 characters")
        << "long_row" << FixtureSet << QStringList{"W 2-krossvord, 4-qator so'zi | javob qatori 10 belgidan uzun: keyingi 2 ta"} << 0 << 1;
    QTest::newRow("two lines after line 21, then empty ones")
        << "extra_lines" << FixtureSet << QStringList{"W 3-krossvord, faylning 22-satri | yana 2 ta qator bor"} << 0 << 1;
    QTest::newRow("saying file of 2 lines")
        << "short_saying" << FixtureSet << QStringList{"W hikmat, 3-qator | 2 ta qator bor: 3-qator yo'q"} << 0 << 1;
    QTest::newRow("clue under the question-mark picture")
        << "long_clue" << FixtureSet << QStringList{"W 2-krossvord, 2-qator savoli | oxiri o'ngdagi so'roq belgisi rasmi ostida qolib, ko'rinmaydi: oxiridan 10 ta belgini"} << 0 << 1;
    QTest::newRow("saying past the window's edge")
        << "long_saying" << FixtureSet << QStringList{"W hikmat, 2-qator | oyna chetidan chiqib, oynani kengaytiradi: oxiridan 8 ta belgini"} << 0 << 1;
    QTest::newRow("stage without an open cell")
        << "no_open_cell" << FixtureSet << QStringList{"W 3-krossvord | birorta ochiq katak ('0') yo'q"} << 0 << 1;
    QTest::newRow("capital letter as an open cell's answer")
        << "upper_case" << FixtureSet << QStringList{"W 1-krossvord, 4-qator so'zi | bosh harf: 2-belgi 'K'; o'quvchi Shift"} << 0 << 1;

    // What the words and clues say: the game plays these, the pupil is the one they fail.
    QTest::newRow("clue without a word")
        << "clue_without_word" << FixtureSet << QStringList{"W 1-krossvord, 3-qator so'zi | savol bor, so'zi yo'q"} << 0 << 1;
    QTest::newRow("word without a clue")
        << "word_without_clue" << FixtureSet << QStringList{"W 2-krossvord, 5-qator savoli | so'z \"apple\" bor, savoli yo'q"} << 0 << 1;
    QTest::newRow("clue without its number, clue with another row's")
        << "clue_without_number" << FixtureSet
        << QStringList{"W 3-krossvord, 2-qator savoli | savol \"2.\" raqami bilan boshlanmaydi",
                       "W 3-krossvord, 4-qator savoli | savol \"5.\" bilan boshlanadi, bu esa 4-qator: \"4.\" yozing"} << 0 << 1;
    QTest::newRow("word asked twice in the set")
        << "repeated_word" << FixtureSet << QStringList{"W 3-krossvord, 4-qator so'zi | so'z \"olma\" 1-krossvord, 1-qatorda ham bor"} << 0 << 1;
    QTest::newRow("answer in its own clue and in another")
        << "answer_in_clue" << FixtureSet
        << QStringList{"W 1-krossvord, 2-qator savoli | javobi \"non\" o'z savolida turibdi (\"nonvoyxonada\" so'zida)",
                       "W 1-krossvord, 4-qator savoli | 5-qatorning javobi \"maktab\" bu savolda turibdi (\"maktabda\" so'zida)"} << 0 << 1;
    QTest::newRow("word typed with Caps Lock")
        << "caps_lock" << FixtureSet << QStringList{"W 2-krossvord, 3-qator so'zi | butunlay bosh harflarda: \"BOOK\" (Caps Lock"} << 0 << 1;
    QTest::newRow("Cyrillic letter in a UTF-8 file")
        << "cyrillic_utf8" << FixtureSet
        << QStringList{"E 1-krossvord, 1-qator so'zi | fayl UTF-8 kodlashda saqlangan",
                       "W 1-krossvord, 1-qator so'zi | kirill harfi bor: 2-belgi '\u043e' kirillcha: lotincha 'o' yozing"} << 1 << 1;
    QTest::newRow("Cyrillic letter from a Windows-1251 save")
        << "cyrillic_1251" << FixtureSet
        << QStringList{"W 1-krossvord, 2-qator so'zi | Windows-1251) kodlashida saqlangan bo'lsa kerak, kirill harfi bor: "
                       "3-belgi '\u043e' kirillcha: lotincha 'o' yozing (o'yinda '\u00ee' bo'lib"} << 0 << 1;
}

void TestSetChecker::findings()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    QFETCH(int, status);
    QFETCH(int, strictStatus);

    // Run as a teacher runs it: in the working folder, naming the set folder.
    const WorkingDirectory inFolder(CheckFixtures + u'/' + folder);
    QVERIFY(inFolder.entered());
    std::vector<std::string> args;
    for (const QString& argument : arguments)
        args.push_back(argument.toStdString());
    const Run plain = run(args);
    args.insert(args.begin(), "--strict");
    const Run strict = run(args);

    QStringList unmatched = plain.findings;
    for (const QString& want : expected) {
        const auto found = std::find_if(unmatched.begin(), unmatched.end(),
                                        [&](const QString& line) { return matches(want, line); });
        QVERIFY2(found != unmatched.end(), qPrintable(want + "\nnot in:\n" + plain.findings.join(u'\n')));
        unmatched.erase(found);
    }
    QVERIFY2(unmatched.isEmpty(), qPrintable("unexpected:\n" + unmatched.join(u'\n')));

    const auto errors = std::count_if(expected.begin(), expected.end(), [](const QString& e) { return e[0] == u'E'; });
    if (arguments.isEmpty())
        QCOMPARE(plain.summary, QString());
    else
        QCOMPARE(plain.summary, QStringLiteral("%1 ta to'plam tekshirildi: %2 xato, %3 ogohlantirish")
                                    .arg(arguments.size())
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
            const QString file = folder + u'/' + FixtureSet[0] + u'/' + QString::fromStdString(stageFileName(stage));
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
        << QStringList{CheckFixtures + "/clean/savollar/1/5", CheckFixtures + "/long_row/savollar/1/5"} << 0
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
    const WorkingDirectory inWork(work.path());
    QVERIFY(inWork.entered());

    for (int subject = 1; subject <= 3; ++subject)
        for (int grade = 5; grade <= 7; ++grade)
            copyCleanSet(QString::fromStdString(setFolderFor(subject, grade)));
    const Run clean = run({"--strict"});
    QCOMPARE(clean.findings, QStringList{});
    QCOMPARE(clean.summary, QStringLiteral("9 ta to'plam tekshirildi: 0 xato, 0 ogohlantirish"));
    QCOMPARE(clean.status, 0);

    QVERIFY(QFile::remove(QStringLiteral("savollar/2/6/krs3.txt")));
    const Run missing = run({});
    QCOMPARE(missing.findings,
             QStringList{"savollar/2/6, 3-krossvord: xato: krs3.txt fayli yo'q: o'yin bu sinf tanlanganda xato beradi; "
                         "faylni shu papkaga qo'ying"});
    QCOMPARE(missing.summary, QStringLiteral("9 ta to'plam tekshirildi: 1 xato, 0 ogohlantirish"));
    QCOMPARE(missing.status, 1);
}

QTEST_MAIN(TestSetChecker)
#include "tst_setchecker.moc"
