// The set checker over one clean set and its mutations that each show one fault, its verdicts against the
// rules of play, its command line and its default set folders.
#include "crossword/Board.h"
#include "crossword/Catalogue.h"
#include "checker/CheckCommand.h"
#include "checker/SetChecker.h"

#include "SolveBoard.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <sstream>

using namespace krossword;

// A change made to the clean set, given its folder (savollar/1/5 in a teacher's working folder).
using Mutation = std::function<void(const QString& setFolder)>;
Q_DECLARE_METATYPE(Mutation)

namespace {

// A set in order, every file Windows-1252 with CR LF. Its first stage's clue 5 passes x = 920 on purpose:
// only the clues beside the question-mark picture must end before it.
const QString CleanSet = QStringLiteral(FIXTURES_DIR "/check/clean/savollar/1/5");
// How many characters a caption runs over is measured with the platform's fonts: Windows' hinted widths
// of the same faces are a little wider than FreeType's.
#ifdef Q_OS_WIN
constexpr int ClueOverflow = 11, SayingOverflow = 10;
#else
constexpr int ClueOverflow = 10, SayingOverflow = 8;
#endif
const QString SetFolder = QStringLiteral("savollar/1/5");
const QStringList FixtureSet{SetFolder};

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

// An expected finding is written "E 2-krossvord, 4-qator savoli | ClueWithOtherNumber" (E error, W warning):
// a place in the mutated set, or a folder as printed ("E savollar/1/8 | NotASetFolder"), and the kind. It
// matches a finding when all three agree.
bool matches(const QString& expected, const Finding& finding)
{
    static const QRegularExpression expectedForm(QStringLiteral("^([EW]) (.+?) \\| (\\w+)$"));
    const QRegularExpressionMatch want = expectedForm.match(expected);
    Q_ASSERT(want.hasMatch());
    const QString place = want.captured(2).startsWith(u"savollar") || want.captured(2).startsWith(u"toplamlar")
        ? want.captured(2)
        : SetFolder + QStringLiteral(", ") + want.captured(2);
    const Severity severity = want.captured(1) == u"E" ? Severity::Error : Severity::Warning;
    return QString::fromStdString(findingPlace(finding)) == place && finding.severity == severity
        && QLatin1String(kindInfo(finding.kind).name) == want.captured(3);
}

QString shownFindings(const std::vector<Finding>& findings)
{
    QStringList lines;
    for (const Finding& finding : findings)
        lines << QString::fromStdString(findingPlace(finding)) + " | " + QLatin1String(kindInfo(finding.kind).name);
    return lines.join(u'\n');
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
        QVERIFY(QFile::copy(CleanSet + u'/' + QLatin1String(name), to + u'/' + QLatin1String(name)));
}

QList<QByteArray> fileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    lines.removeLast();
    for (QByteArray& line : lines)
        line.chop(1);
    return lines;
}

// Set files are written as the game's sets are: every line ended by CR LF.
void writeLines(const QString& path, const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    QVERIFY(writeFile(path, bytes));
}

// Lines of one file (counted from 0) replaced.
Mutation changed(const char* file, const QList<std::pair<int, QByteArray>>& changes)
{
    return [=](const QString& setFolder) {
        const QString path = setFolder + u'/' + QLatin1String(file);
        QList<QByteArray> lines = fileLines(path);
        for (const auto& [index, text] : changes)
            lines[index] = text;
        writeLines(path, lines);
    };
}

Mutation cutTo(const char* file, int count)
{
    return [=](const QString& setFolder) {
        const QString path = setFolder + u'/' + QLatin1String(file);
        writeLines(path, fileLines(path).mid(0, count));
    };
}

Mutation appended(const char* file, const QList<QByteArray>& more)
{
    return [=](const QString& setFolder) {
        const QString path = setFolder + u'/' + QLatin1String(file);
        writeLines(path, fileLines(path) + more);
    };
}

Mutation removed(const char* file)
{
    return [=](const QString& setFolder) { QVERIFY(QFile::remove(setFolder + u'/' + QLatin1String(file))); };
}

// The set moved to another folder of the working folder.
Mutation movedTo(const QString& folder)
{
    return [=](const QString& setFolder) {
        const QString to = QDir::cleanPath(setFolder + QStringLiteral("/../../../") + folder);
        QVERIFY(QDir().mkpath(QFileInfo(to).path()));
        QVERIFY(QDir().rename(setFolder, to));
    };
}

// The set as a named set of the editor's: moved to toplamlar/tabiat beside a description.
Mutation named(const QByteArray& description)
{
    return [=](const QString& setFolder) {
        const QString to = QDir::cleanPath(setFolder + QStringLiteral("/../../../toplamlar/tabiat"));
        QVERIFY(QDir().mkpath(QFileInfo(to).path()));
        QVERIFY(QDir().rename(setFolder, to));
        QVERIFY(writeFile(to + QStringLiteral("/toplam.json"), description));
    };
}

// A file where the set folder belongs: the first stage's bytes.
void fileForFolder(const QString& setFolder)
{
    const QString stage = setFolder + QStringLiteral("/krs1.txt");
    const QList<QByteArray> lines = fileLines(stage);
    QVERIFY(QDir(setFolder).removeRecursively());
    writeLines(setFolder, lines);
}

// No savollar at all, only a stage file: the checker started in the wrong folder.
void noSavollar(const QString& setFolder)
{
    const QString work = QDir::cleanPath(setFolder + QStringLiteral("/../../.."));
    const QList<QByteArray> lines = fileLines(setFolder + QStringLiteral("/krs1.txt"));
    QVERIFY(QDir(work + QStringLiteral("/savollar")).removeRecursively());
    writeLines(work + QStringLiteral("/krs1.txt"), lines);
}

// A teacher's working folder holding the clean set in savollar/1/5, changed by the mutation.
struct MutatedSet {
    QTemporaryDir work;
    QString setFolder = work.path() + u'/' + SetFolder;
};

void makeSet(MutatedSet& set, const Mutation& mutation)
{
    QVERIFY(set.work.isValid());
    copyCleanSet(set.setFolder);
    mutation(set.setFolder);
}

} // namespace

class TestSetChecker : public QObject {
    Q_OBJECT

private slots:
    void findings_data();
    void findings();
    void errorsMeanUnsolvable_data() { findings_data(); }
    void errorsMeanUnsolvable();
    void inMemoryAsOnDisk_data() { findings_data(); }
    void inMemoryAsOnDisk();
    void usage_data();
    void usage();
    void defaultFoldersAreTheCatalogueSets();
    void helpNamesEveryKind();
    void cyrillicLetterNamesItsLatin_data();
    void cyrillicLetterNamesItsLatin();
};

void TestSetChecker::findings_data()
{
    QTest::addColumn<Mutation>("mutation");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("strictStatus");

    const Mutation unchanged = [](const QString&) {};
    QList<std::pair<int, QByteArray>> closedMasks;
    for (int row = 0; row < RowCount; ++row)
        closedMasks.append({RowCount + row, "1111111111"});

    QTest::newRow("clean") << unchanged << FixtureSet << QStringList{} << 0 << 0;

    QTest::newRow("stage file missing")
        << removed("krs2.txt") << FixtureSet << QStringList{"E 2-krossvord | MissingFile"} << 1 << 1;
    QTest::newRow("saying file missing")
        << removed("hikmat.txt") << FixtureSet << QStringList{"E hikmat | MissingFile"} << 1 << 1;
    QTest::newRow("stage file of 14 lines")
        << cutTo("krs2.txt", 14) << FixtureSet << QStringList{"E 2-krossvord, 1-qator savoli | MissingLines"} << 1 << 1;
    QTest::newRow("answer row of 7 characters")
        << changed("krs1.txt", {{2, "3suv###"}}) << FixtureSet << QStringList{"E 1-krossvord, 3-qator so'zi | ShortAnswer"} << 1 << 1;
    QTest::newRow("mask row of 9 characters")
        << changed("krs3.txt", {{8, "100000111"}}) << FixtureSet << QStringList{"E 3-krossvord, 2-qator niqobi | ShortMask"} << 1 << 1;
    QTest::newRow("mask character 2")
        << changed("krs2.txt", {{9, "1000211111"}}) << FixtureSet << QStringList{"E 2-krossvord, 3-qator niqobi | BadMaskCharacter"} << 1 << 1;
    QTest::newRow("open cell in column 0")
        << changed("krs3.txt", {{10, "0000011111"}}) << FixtureSet << QStringList{"E 3-krossvord, 4-qator niqobi | OpenColumn0"} << 1 << 1;
    QTest::newRow("tab as an open cell's answer")
        << changed("krs1.txt", {{1, "2n\tn######"}}) << FixtureSet << QStringList{"E 1-krossvord, 2-qator so'zi | UntypeableAnswer"} << 1 << 1;
    QTest::newRow("byte the code page leaves undefined as an answer")
        << changed("krs2.txt", {{0, "1c\x81t######"}}) << FixtureSet << QStringList{"E 2-krossvord, 1-qator so'zi | UntypeableAnswer"} << 1 << 1;

    // Row 5's mask opens a seventh cell, one past "apple": its answer is the blocked cell's "#".
    QTest::newRow("open cell whose answer is the blocked cell's #")
        << changed("krs2.txt", {{11, "1000000111"}}) << FixtureSet << QStringList{"E 2-krossvord, 5-qator niqobi | OpenHash"} << 1 << 1;
    // A typographic right quote (0x92) where the apostrophe of tog' belongs, in an open cell.
    QTest::newRow("typographic quote as an open cell's answer")
        << changed("krs3.txt", {{0, "1tog\x92#####"}}) << FixtureSet << QStringList{"E 3-krossvord, 1-qator so'zi | OffKeyboard"} << 1 << 1;
    // The mark's three bytes shift row 0; what follows from that is not listed on its own.
    QTest::newRow("byte-order mark")
        << changed("krs1.txt", {{0, "\xEF\xBB\xBF" "1olma#####"}}) << FixtureSet << QStringList{"E 1-krossvord, 1-qator so'zi | ByteOrderMark"} << 1 << 1;
    // One finding for the file, where the single bytes would show an odd capital 'Ê' in an open cell: an
    // Uzbek mark (U+02BB) in an answer and a typographic quote (U+2018) in a clue.
    QTest::newRow("saved as UTF-8")
        << changed("krs1.txt", {{3, "4ko\xCA\xBBl####"}, {15, "2. O\xE2\x80\x98zbek noni."}}) << FixtureSet
        << QStringList{"E 1-krossvord, 4-qator so'zi | Utf8"} << 1 << 1;
    // Grade 8 and subject 4 have no menu label: the game never reads their folders.
    QTest::newRow("grade the game does not have")
        << movedTo("savollar/1/8") << QStringList{"savollar/1/8"}
        << QStringList{"E savollar/1/8 | NotASetFolder"} << 1 << 1;
    QTest::newRow("subject the game does not have")
        << movedTo("savollar/4/5") << QStringList{"savollar/4/5"}
        << QStringList{"E savollar/4/5 | NotASetFolder"} << 1 << 1;
    // A named set of the editor's, beside its description, wherever the teacher keeps it.
    QTest::newRow("named set")
        << named("{\"name\": \"Tabiat\", \"subject\": 3, \"grade\": 6}") << QStringList{"toplamlar/tabiat"}
        << QStringList{} << 0 << 0;
    QTest::newRow("named set whose description is broken")
        << named("{\"name\": \"Tabiat\"") << QStringList{"toplamlar/tabiat"}
        << QStringList{"W toplamlar/tabiat | BadDescription"} << 0 << 1;
    QTest::newRow("file in place of the set folder")
        << Mutation(fileForFolder) << FixtureSet << QStringList{"E savollar/1/5 | FolderIsAFile"} << 1 << 1;
    // Nothing to count: the one line is all.
    QTest::newRow("no savollar where it runs")
        << Mutation(noSavollar) << QStringList{} << QStringList{"E savollar | NoSetsFolder"} << 1 << 1;
    QTest::newRow("answer row of 12 characters")
        << changed("krs2.txt", {{3, "4pen######xx"}}) << FixtureSet << QStringList{"W 2-krossvord, 4-qator so'zi | LongAnswer"} << 0 << 1;
    QTest::newRow("two lines after line 21, then empty ones")
        << appended("krs3.txt", {"eski qator", "yana biri", "", ""}) << FixtureSet << QStringList{"W 3-krossvord, faylning 22-satri | ExtraLines"} << 0 << 1;
    QTest::newRow("saying file of 2 lines")
        << cutTo("hikmat.txt", 2) << FixtureSet << QStringList{"W hikmat, 3-qator | SayingMissingLines"} << 0 << 1;
    QTest::newRow("clue under the question-mark picture")
        << changed("krs2.txt", {{15, "2. Uyni qo'riqlaydigan, egasiga juda sodiq, vovullaydigan, to'rt oyoqli eng yaqin do'st."}})
        << FixtureSet << QStringList{"W 2-krossvord, 2-qator savoli | ClueUnderPicture"} << 0 << 1;
    // The longest clue the check passed before: on Windows its last letters lay under the picture.
    QTest::newRow("clue that Windows draws under the picture")
        << changed("krs2.txt", {{15, "2. Har qanday songa qo'shilganda uni o'zgartirmaydigan son bo'ladi va bu s"}})
        << FixtureSet << QStringList{"W 2-krossvord, 2-qator savoli | ClueUnderPicture"} << 0 << 1;
    QTest::newRow("saying past the window's edge")
        << changed("hikmat.txt", {{1, "aql chirog'i, yo'lning yorug'i, qalbning quvonchi, umrning bezagi, elning boyligi va "
                                      "yurtning ertangi kelajagi,"}})
        << FixtureSet << QStringList{"W hikmat, 2-qator | SayingOffWindow"} << 0 << 1;
    QTest::newRow("empty saying") << changed("hikmat.txt", {{0, ""}, {1, " "}, {2, ""}}) << FixtureSet
                                  << QStringList{"W hikmat | EmptySaying"} << 0 << 1;
    QTest::newRow("stage without an open cell")
        << changed("krs3.txt", closedMasks) << FixtureSet << QStringList{"W 3-krossvord | NoOpenCell"} << 0 << 1;
    QTest::newRow("capital letter as an open cell's answer")
        << changed("krs1.txt", {{3, "4Kitob####"}}) << FixtureSet << QStringList{"W 1-krossvord, 4-qator so'zi | CapitalAnswer"} << 0 << 1;

    // What the words and clues say: the game plays these, the pupil is the one they fail.
    QTest::newRow("clue without a word")
        << changed("krs1.txt", {{2, "3#########"}, {9, "1111111111"}}) << FixtureSet << QStringList{"W 1-krossvord, 3-qator so'zi | ClueWithoutWord"} << 0 << 1;
    QTest::newRow("word without a clue")
        << changed("krs2.txt", {{18, "5."}}) << FixtureSet << QStringList{"W 2-krossvord, 5-qator savoli | WordWithoutClue"} << 0 << 1;
    QTest::newRow("clue without its number, clue with another row's")
        << changed("krs3.txt", {{15, "Oqar suv."}, {17, "5. Quriyotgan dengiz."}}) << FixtureSet
        << QStringList{"W 3-krossvord, 2-qator savoli | ClueWithoutNumber", "W 3-krossvord, 4-qator savoli | ClueWithOtherNumber"} << 0 << 1;
    // "olma", row 1 of krs1, asked again as row 4 of krs3.
    QTest::newRow("word asked twice in the set")
        << changed("krs3.txt", {{3, "4olma#####"}, {10, "1000011111"}}) << FixtureSet << QStringList{"W 3-krossvord, 4-qator so'zi | RepeatedWord"} << 0 << 1;
    QTest::newRow("answer in its own clue and in another")
        << changed("krs1.txt", {{15, "2. Tandirda yopiladi, nonvoyxonada sotiladi."}, {17, "4. O'qish uchun kerak, maktabda beriladi."}})
        << FixtureSet
        << QStringList{"W 1-krossvord, 2-qator savoli | AnswerInOwnClue", "W 1-krossvord, 4-qator savoli | AnswerInOtherClue"} << 0 << 1;
    // Every cell a capital, so every cell given.
    QTest::newRow("word typed with Caps Lock")
        << changed("krs2.txt", {{2, "3BOOK#####"}, {9, "1111111111"}}) << FixtureSet << QStringList{"W 2-krossvord, 3-qator so'zi | CapsLockWord"} << 0 << 1;
    // A Cyrillic o (U+043E) in row 1's "olma", in a file saved as UTF-8.
    QTest::newRow("Cyrillic letter in a UTF-8 file")
        << changed("krs1.txt", {{0, "1\xD0\xBElma#####"}}) << FixtureSet
        << QStringList{"E 1-krossvord, 1-qator so'zi | Utf8", "W 1-krossvord, 1-qator so'zi | CyrillicLetter"} << 1 << 1;
    // The same letter in row 2's "non" from a Windows-1251 save: byte 0xEE, which Windows-1252 shows as î.
    QTest::newRow("Cyrillic letter from a Windows-1251 save")
        << changed("krs1.txt", {{1, "2n\xEEn######"}}) << FixtureSet
        << QStringList{"W 1-krossvord, 2-qator so'zi | CyrillicCodePage"} << 0 << 1;
}

void TestSetChecker::findings()
{
    QFETCH(Mutation, mutation);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    QFETCH(int, status);
    QFETCH(int, strictStatus);

    // Run as a teacher runs it: in the working folder, naming the set folder.
    MutatedSet set;
    makeSet(set, mutation);
    const WorkingDirectory inFolder(set.work.path());
    QVERIFY(inFolder.entered());
    std::vector<std::string> args;
    for (const QString& argument : arguments)
        args.push_back(argument.toStdString());
    const Run plain = run(args);
    args.insert(args.begin(), "--strict");
    const Run strict = run(args);

    // Each kind at its place, as the command finds them; printed as the command prints them.
    std::vector<std::string> folders(args.begin() + 1, args.end());
    std::vector<Finding> unmatched = checkFolders(folders);
    QCOMPARE(plain.findings.size(), qsizetype(unmatched.size()));
    for (std::size_t i = 0; i < unmatched.size(); ++i)
        QCOMPARE(plain.findings[qsizetype(i)], QString::fromStdString(formatFinding(unmatched[i])));
    const QString all = shownFindings(unmatched);
    for (const QString& want : expected) {
        const auto found = std::find_if(unmatched.begin(), unmatched.end(),
                                        [&](const Finding& finding) { return matches(want, finding); });
        QVERIFY2(found != unmatched.end(), qPrintable(want + "\nnot in:\n" + all));
        unmatched.erase(found);
    }
    QVERIFY2(unmatched.empty(), qPrintable("unexpected:\n" + shownFindings(unmatched)));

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

// A Cyrillic letter is named in the teacher's words with the Latin letter to write: the one it looks like
// in a Latin word, its transliteration in a Cyrillic one, the look-alike for a Windows-1251 save.
void TestSetChecker::cyrillicLetterNamesItsLatin_data()
{
    QTest::addColumn<Mutation>("mutation");
    QTest::addColumn<QString>("named");
    QTest::newRow("o in olma") << changed("krs1.txt", {{0, "1\xD0\xBElma#####"}})
                               << QStringLiteral("2-belgi '\u043E' — kirill harfi: lotin 'o' harfini yozing");
    QTest::newRow("a Cyrillic word") << changed("krs1.txt", {{0, "1\xD1\x88\xD0\xB0\xD1\x85\xD0\xB0\xD1\x80####"}})
                                     << QStringLiteral("2-belgi '\u0448' — kirill harfi: lotin 'sh' harfini yozing");
    QTest::newRow("Windows-1251 save") << changed("krs1.txt", {{1, "2n\xEEn######"}})
                                       << QStringLiteral("3-belgi '\u043E' — kirill harfi: lotin 'o' harfini yozing (o'yinda '\u00EE'");
}

void TestSetChecker::cyrillicLetterNamesItsLatin()
{
    QFETCH(Mutation, mutation);
    QFETCH(QString, named);
    MutatedSet set;
    makeSet(set, mutation);
    QStringList messages;
    for (const Finding& finding : SetChecker().checkSet(set.setFolder.toStdString()))
        if (finding.kind == FindingKind::CyrillicLetter || finding.kind == FindingKind::CyrillicCodePage)
            messages << QString::fromStdString(finding.message);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(named), qPrintable(messages[0]));
}

// Every mutation's stage files, read as the game reads them: a stage the checker calls unsolvable must
// fail when a pupil types every answer, and every other stage must then be right.
void TestSetChecker::errorsMeanUnsolvable()
{
    QFETCH(Mutation, mutation);
    MutatedSet set;
    makeSet(set, mutation);
    const std::vector<Finding> findings = SetChecker().checkSet(set.setFolder.toStdString());

    const SetFolderRead read = readSetFolder(set.setFolder.toStdString());
    for (int stage = 1; stage <= 3; ++stage) {
        const std::string name(setFileName(stageRole(stage)));
        const std::optional<std::string>& bytes = read.bytes[stageRole(stage)];
        if (!bytes)
            continue;
        bool calledUnsolvable = false;
        for (const Finding& finding : findings)
            if (finding.place.stage == stage && finding.place.part != PlacePart::Set && finding.severity == Severity::Error)
                calledUnsolvable = calledUnsolvable || finding.message.find("yechib bo'lmaydi") != std::string::npos;
        QVERIFY2(solvableByTyping(stageFromLines(LineBuffer(*bytes, StageLineCount))) == !calledUnsolvable, name.c_str());
    }
}

// The set's files held in memory, as the editor holds its draft, get the findings they get on disk, each
// named by its file.
void TestSetChecker::inMemoryAsOnDisk()
{
    QFETCH(Mutation, mutation);
    MutatedSet set;
    makeSet(set, mutation);
    const SetChecker checker;
    const std::string folder = set.setFolder.toStdString();
    std::vector<Finding> onDisk = checker.checkSet(folder);
    if (!onDisk.empty() && onDisk.front().place.part == PlacePart::Set)
        QSKIP("the folder holds no set to hold in memory");

    SetBytes bytes;
    for (const SetRole role : SetRoles)
        if (QFile file(QString::fromStdString(setFilePath(folder, setFileName(role)))); file.open(QIODevice::ReadOnly))
            bytes[role] = file.readAll().toStdString();
    for (Finding& finding : onDisk)
        finding.folder.clear();
    const std::vector<Finding> inMemory = checker.checkBytes(bytes);
    QCOMPARE(inMemory.size(), onDisk.size());
    for (std::size_t i = 0; i < onDisk.size(); ++i) {
        QCOMPARE(inMemory[i].kind, onDisk[i].kind);
        QCOMPARE(inMemory[i].place, onDisk[i].place);
        QCOMPARE(formatFinding(inMemory[i]), formatFinding(onDisk[i]));
    }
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
        << QStringList{"savollar", "-s"} << 2 << "" << "noma'lum parametr: -s";
    // Options are only -h, --help and --strict as written, read in order; the parser's own conventions
    // (-? for help, "--" ending the options, "--h", compacted short options, values) are not the command's.
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "Foydalanish: krossword-check [--strict]" << "";
    QTest::newRow("unknown option before help")
        << QStringList{"--fix", "--help"} << 2 << "" << "noma'lum parametr: --fix";
    QTest::newRow("-? is no help") << QStringList{"-?"} << 2 << "" << "noma'lum parametr: -?";
    QTest::newRow("-- is no end of the options")
        << QStringList{"--", "savollar/1/5"} << 2 << "" << "noma'lum parametr: --";
    QTest::newRow("short option written long") << QStringList{"--h"} << 2 << "" << "noma'lum parametr: --h";
    QTest::newRow("short options compacted") << QStringList{"-hh"} << 2 << "" << "noma'lum parametr: -hh";
    QTest::newRow("option with a value")
        << QStringList{"--strict=1", "savollar/1/5"} << 2 << "" << "noma'lum parametr: --strict=1";
    QTest::newRow("lone dash is a folder")
        << QStringList{"-"} << 1 << "-: xato: to'plam papkasi emas" << "";
    QTest::newRow("two folders")
        << QStringList{"savollar/1/5", "savollar/1/6"} << 0
        << "2 ta to'plam tekshirildi: 0 xato, 1 ogohlantirish" << "";
}

void TestSetChecker::usage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // The clean set, and beside it one with a row too long.
    MutatedSet set;
    makeSet(set, [](const QString&) {});
    copyCleanSet(set.work.path() + QStringLiteral("/savollar/1/6"));
    changed("krs2.txt", {{3, "4pen######xx"}})(set.work.path() + QStringLiteral("/savollar/1/6"));
    const WorkingDirectory inFolder(set.work.path());
    QVERIFY(inFolder.entered());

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

// The help is made from the kinds: each kind's line is there once, under its severity's heading.
void TestSetChecker::helpNamesEveryKind()
{
    std::ostringstream out, err;
    QCOMPARE(runCheck({"--help"}, out, err), 0);
    const QString help = QString::fromStdString(out.str()).simplified();
    const qsizetype warnings = help.indexOf(QStringLiteral("Ogohlantirishlar ("));
    QVERIFY(warnings > 0);
    for (const KindInfo& kind : findingKinds()) {
        const QString line = QString::fromStdString(kindHelp(kind.kind)).simplified();
        const qsizetype at = help.indexOf(line);
        QVERIFY2(at > 0, kind.name.data());
        QCOMPARE(help.indexOf(line, at + 1), qsizetype(-1));
        QVERIFY2((at > warnings) == (kind.severity == Severity::Warning), kind.name.data());
    }
}

void TestSetChecker::defaultFoldersAreTheCatalogueSets()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const WorkingDirectory inWork(work.path());
    QVERIFY(inWork.entered());

    for (const Subject& subject : Subjects)
        for (const int grade : Grades)
            copyCleanSet(QString::fromStdString(setFolderFor(subject.id, grade)));
    const Run clean = run({"--strict"});
    QCOMPARE(clean.findings, QStringList{});
    const std::size_t sets = Subjects.size() * Grades.size();
    QCOMPARE(clean.summary, QStringLiteral("%1 ta to'plam tekshirildi: 0 xato, 0 ogohlantirish").arg(sets));
    QCOMPARE(clean.status, 0);

    QVERIFY(QFile::remove(QStringLiteral("savollar/2/6/krs3.txt")));
    const Run missing = run({});
    QCOMPARE(missing.findings,
             QStringList{"savollar/2/6, 3-krossvord: xato: krs3.txt fayli yo'q: o'yin bu sinf tanlanganda xato beradi; "
                         "faylni shu papkaga qo'ying"});
    QCOMPARE(missing.summary, QStringLiteral("%1 ta to'plam tekshirildi: 1 xato, 0 ogohlantirish").arg(sets));
    QCOMPARE(missing.status, 1);
}

QTEST_MAIN(TestSetChecker)
#include "tst_setchecker.moc"
