// A set as one value: the one reader of set folders and its faults by role, the description as the editor
// writes it, and what the bytes parse to.
#include "crossword/PuzzleSet.h"
#include "crossword/SetTitle.h"

#include "TestFiles.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace krossword;

// The faults table has columns of these two enums, and QTest::addColumn and QFETCH carry them
// through Qt's meta-type system. The macro specialises a Qt template, so it must stand at global
// scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(ReadFault)
Q_DECLARE_METATYPE(SetRole)

namespace {

// The source of every copy and the expected bytes of the reading tests. Tests change copies in
// temporary folders or values in memory, so this folder must stay as it is.
const QString CleanSet = QStringLiteral(FIXTURES_DIR "/check/clean/savollar/1/5");

QString fileName(SetRole role) { return QString::fromLatin1(setFileName(role)); }

// Copies the four role files and no toplam.json, so the copy reads as a set without a description
// until a test adds one. Some callers pass a nested folder that does not exist yet, and rely on
// writeFile to make the parents.
void copySet(const QString& to)
{
    // A failed QVERIFY returns from this helper only: the test is marked as failed, but the caller
    // still runs on with a partial copy.
    for (const SetRole role : SetRoles)
        QVERIFY(writeFile(to + "/" + fileName(role), bytesOf(CleanSet + "/" + fileName(role))));
}

// A description as the editor writes it, with QJsonDocument.
QByteArray editorJson(const QString& name, int subject, int grade, const QString& author, const QString& date,
                      QJsonDocument::JsonFormat format = QJsonDocument::Indented)
{
    // QJsonObject keeps its keys sorted, so the text has author, date, grade, name, subject,
    // whatever the order here. An empty author or date is written as an empty string, not left
    // out.
    return QJsonDocument(QJsonObject{{"name", name}, {"subject", subject}, {"grade", grade}, {"author", author},
                                     {"date", date}})
        .toJson(format);
}

// JSON written with ' for " to keep the rows readable.
QByteArray quoted(const char* json)
{
    return QByteArray(json).replace('\'', '"');
}

} // namespace

// Checks the set code from bytes on disk to parsed values: reading a folder, checking and parsing
// its description, parsing the stages, naming the set and comparing two sets. Qt Test runs a slot
// once for each row that the slot of the same name ending in _data adds, so columns and QFETCH
// names and types must agree. No state passes between tests, and each one that needs altered files
// makes its own temporary folder.
class TestPuzzleSet : public QObject {
    Q_OBJECT

private slots:
    void fileNamesByRole()
    {
        // Pins both the file names and the order of SetRoles: the three stages, then the saying.
        // Other tests here walk SetRoles to copy and compare files.
        QStringList names;
        for (const SetRole role : SetRoles)
            names << fileName(role);
        QCOMPARE(names, (QStringList{"krs1.txt", "krs2.txt", "krs3.txt", "hikmat.txt"}));
        // Stage numbers start at 1, unlike the stages array of a parsed set, where stage 2 is at
        // index 1.
        for (int stage = 1; stage <= 3; ++stage)
            QCOMPARE(stageOfRole(stageRole(stage)), std::optional<int>(stage));
        // The saying belongs to no stage, which is why stageOfRole returns an optional.
        QCOMPARE(stageOfRole(SetRole::Saying), std::nullopt);
    }

    void readsAWholeSet()
    {
        // The expected bytes come from bytesOf, apart from the reader under test, so any change to
        // line ends or encoding while reading would show.
        const SetFolderRead read = readSetFolder(CleanSet.toStdString());
        QVERIFY(read.whole());
        for (const SetRole role : SetRoles)
            QCOMPARE(QByteArray::fromStdString(read.bytes[role].value()), bytesOf(CleanSet + "/" + fileName(role)));
        // A missing description leaves the set whole; only the role files are required.
        QCOMPARE(read.bytes.about, std::nullopt);
    }

    // One file of the set that cannot be read whole is a fault of its role; the others are read all the same.
    void faults_data()
    {
        QTest::addColumn<SetRole>("role");
        // This text picks how faults() spoils the file, while "kind" is the fault expected. A new
        // row needs a matching branch there, or it behaves like "missing".
        QTest::addColumn<QString>("fault");
        QTest::addColumn<ReadFault>("kind");
        QTest::newRow("stage file missing") << SetRole::Stage2 << "missing" << ReadFault::Missing;
        QTest::newRow("saying a folder") << SetRole::Saying << "folder" << ReadFault::NotAFile;
        QTest::newRow("stage file too large") << SetRole::Stage3 << "large" << ReadFault::TooLarge;
#ifndef Q_OS_WIN
        // An ordinary open of a FIFO for reading waits until something writes to it, so a reader
        // that does not guard against this would hang the test rather than fail it.
        QTest::newRow("stage file a FIFO") << SetRole::Stage1 << "fifo" << ReadFault::NotAFile;
        // The link itself exists but its target does not, and this counts as a missing file, not
        // as something that is not a file.
        QTest::newRow("stage file a dangling link") << SetRole::Stage1 << "dangling" << ReadFault::Missing;
        // Root reads every file: tst_filesystem_posix shows EACCES as the permission fault.
        if (::geteuid() != 0)
            QTest::newRow("stage file without read permission") << SetRole::Stage2 << "mode 000" << ReadFault::NoPermission;
#endif
    }
    void faults()
    {
        QFETCH(SetRole, role);
        QFETCH(QString, fault);
        QFETCH(ReadFault, kind);
        QTemporaryDir folder;
        copySet(folder.path());
        const QString path = folder.filePath(fileName(role));
        // The permission row keeps its file, since chmod needs one. The other rows clear the path
        // first, so that a folder, FIFO or link can be made there; "missing" needs nothing more.
        QVERIFY(fault == "mode 000" || QFile::remove(path));
        if (fault == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (fault == "large") {
            // Sparse where the disk allows: the size alone refuses it, nothing is read.
            QVERIFY(writeFile(path, "x"));
            // One byte over the limit is the smallest size that must be refused. The cast makes
            // the sum 64-bit, the type QFile::resize takes.
            QVERIFY(QFile::resize(path, qint64(MaxSetFileBytes) + 1));
        }
#ifndef Q_OS_WIN
        // The POSIX calls need the name in the file system's encoding, and the byte array must
        // outlive the constData pointers. Taking all rights from the file does not stop the
        // temporary folder's clean-up, as deleting depends on the folder's rights.
        const QByteArray native = QFile::encodeName(path);
        if (fault == "fifo")
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        else if (fault == "dangling")
            QVERIFY(QFile::link(folder.filePath("gone"), path));
        else if (fault == "mode 000")
            QCOMPARE(::chmod(native.constData(), 0), 0);
#endif

        const SetFolderRead read = readSetFolder(folder.path().toStdString());
        QVERIFY(!read.whole());
        QCOMPARE(read.faults.size(), std::size_t(1));
        const FileFault& found = read.faults.front();
        QCOMPARE(found.role, role);
        QCOMPARE(found.fault, kind);
        // The path is reported with the platform's separators, so on Windows the expected text has
        // backslashes.
        QCOMPARE(QString::fromStdString(found.path), QDir::toNativeSeparators(path));
        QVERIFY(!found.reason.empty());
        // Only the spoiled role lacks bytes: one fault must not stop the reading of the other
        // three.
        for (const SetRole other : SetRoles)
            QCOMPARE(read.bytes[other].has_value(), other != role);

        // Reading the one file alone must give the very fault the folder read gave, compared as a
        // whole value.
        const SetFileRead one = readSetFile(folder.path().toStdString(), role);
        QVERIFY(!one.bytes);
        QCOMPARE(one.fault, std::optional<FileFault>(found));
    }

    // A teacher's folder named in Uzbek Latin with its own letters, and in Cyrillic.
    void utf8Paths()
    {
        QTemporaryDir base;
        // toStdString gives UTF-8, so the reader has to take its path as UTF-8. Read in a local
        // code page that is not UTF-8, these letters would name another folder.
        const QString folder = base.filePath(QStringLiteral("Oʻqituvchi/Учитель/toplamlar/tabiat"));
        copySet(folder);
        const SetFolderRead read = readSetFolder(folder.toStdString());
        QVERIFY(read.whole());
        QCOMPARE(QByteArray::fromStdString(*read.bytes[SetRole::Saying]), bytesOf(CleanSet + "/hikmat.txt"));
    }

    void description_data()
    {
        QTest::addColumn<QString>("about");
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("fault");
        // "read" and "fault" are separate because there are three outcomes: no description is
        // neither, and is normal for a grade's set.
        QTest::newRow("none: a grade's set") << "" << false << false;
        QTest::newRow("there") << "file" << true << false;
        QTest::newRow("a folder in its place") << "folder" << false << true;
    }
    void description()
    {
        QFETCH(QString, about);
        QFETCH(bool, read);
        QFETCH(bool, fault);
        QTemporaryDir folder;
        copySet(folder.path());
        const QByteArray json = editorJson("Tabiat", 3, 6, "", "");
        if (about == "file")
            QVERIFY(writeFile(folder.filePath("toplam.json"), json));
        else if (about == "folder")
            QVERIFY(QDir().mkpath(folder.filePath("toplam.json")));
        const SetFolderRead got = readSetFolder(folder.path().toStdString());
        QCOMPARE(got.bytes.about.has_value(), read);
        if (read)
            QCOMPARE(QByteArray::fromStdString(*got.bytes.about), json);
        QCOMPARE(got.aboutFault.has_value(), fault);
        // A description that is there but cannot be read makes the set not whole, yet it goes in
        // aboutFault. The faults list stays empty, as it is for the role files.
        QCOMPARE(got.whole(), !fault);
        QVERIFY(got.faults.empty());
    }

    // Whatever the editor writes reads back as it was, escapes and all.
    void aboutAsTheEditorWritesIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("author");
        // The format travels as an int, so the enum needs no meta-type declaration; the test casts
        // it back.
        QTest::addColumn<int>("format");
        QTest::newRow("plain") << "Tabiat hodisalari" << "Karimova N." << int(QJsonDocument::Indented);
        QTest::newRow("compact") << "Tabiat" << "" << int(QJsonDocument::Compact);
        QTest::newRow("quotes and backslashes") << "\"Yer\" \\ osmon" << "a/b" << int(QJsonDocument::Indented);
        QTest::newRow("Uzbek and Cyrillic letters") << QStringLiteral("Oʻzbekiston gʻallasi")
                                                    << QStringLiteral("Учитель") << int(QJsonDocument::Indented);
        QTest::newRow("past U+FFFF") << QStringLiteral("Yulduz \U0001F31F") << "" << int(QJsonDocument::Compact);
        QTest::newRow("control characters in the author") << "Tabiat" << "a\tb\nc\x01" << int(QJsonDocument::Indented);
        // The last character is a no-break space, which trimming only ASCII blanks would leave in
        // place.
        QTest::newRow("name trimmed") << "  Tabiat \u00A0" << "" << int(QJsonDocument::Indented);
    }
    void aboutAsTheEditorWritesIt()
    {
        QFETCH(QString, name);
        QFETCH(QString, author);
        QFETCH(int, format);
        const QByteArray json = editorJson(name, 2, 7, author, "2026-09-01", QJsonDocument::JsonFormat(format));
        const std::optional<SetAbout> about = parseAbout(json.toStdString());
        QVERIFY2(about, json.constData());
        QCOMPARE(QString::fromStdString(about->name), name.trimmed());
        QCOMPARE(about->subject, 2);
        QCOMPARE(about->grade, 7);
        QCOMPARE(QString::fromStdString(about->author), author);
        QCOMPARE(about->date, std::string("2026-09-01"));
    }

    void aboutRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        // The base row has neither author nor date, so both are optional. Checking that it parses
        // first shows that the rows built on it fail for what they change.
        const QByteArray good = quoted("{'name': 'Tabiat', 'subject': 1, 'grade': 5}");
        QVERIFY(parseAbout(good.toStdString()));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("an array") << QByteArray("[1, 2]");
        QTest::newRow("not closed") << quoted("{'name': 'Tabiat', 'subject': 1, 'grade': 5");
        QTest::newRow("a comma too many") << quoted("{'name': 'Tabiat', 'subject': 1, 'grade': 5,}");
        QTest::newRow("after the object") << good + "x";
        // This row and some below are well-formed JSON, such as true, 5.5 and 5e0. The parser
        // takes a narrower form on purpose of these tests: flat, with whole numbers written
        // plainly.
        QTest::newRow("a nested object") << quoted("{'name': 'T', 'subject': 1, 'grade': 5, 'x': {}}");
        QTest::newRow("true") << quoted("{'name': 'T', 'subject': 1, 'grade': 5, 'x': true}");
        QTest::newRow("a fraction") << quoted("{'name': 'T', 'subject': 1, 'grade': 5.5}");
        QTest::newRow("an exponent") << quoted("{'name': 'T', 'subject': 1, 'grade': 5e0}");
        QTest::newRow("a leading zero") << quoted("{'name': 'T', 'subject': 1, 'grade': 05}");
        QTest::newRow("a number of 16 digits") << quoted("{'name': 'T', 'subject': 1, 'grade': 1000000000000005}");
        // JSON's grammar allows a repeated key and many parsers keep the last value; here it is
        // refused, so a name is never ambiguous.
        QTest::newRow("a name twice") << quoted("{'name': 'T', 'name': 'U', 'subject': 1, 'grade': 5}");
        QTest::newRow("no name") << quoted("{'subject': 1, 'grade': 5}");
        QTest::newRow("the grade as text") << quoted("{'name': 'T', 'subject': 1, 'grade': '5'}");
        QTest::newRow("a subject the game lacks") << quoted("{'name': 'T', 'subject': 4, 'grade': 5}");
        QTest::newRow("a grade the game lacks") << quoted("{'name': 'T', 'subject': 1, 'grade': 8}");
        QTest::newRow("a blank name") << quoted("{'name': '  ', 'subject': 1, 'grade': 5}");
        QTest::newRow("a name of 81 characters")
            << quoted("{'name': '") + QByteArray(81, 'a') + quoted("', 'subject': 1, 'grade': 5}");
        QTest::newRow("a control character in the name") << quoted("{'name': 'a\\u0007b', 'subject': 1, 'grade': 5}");
        QTest::newRow("a raw line end in a string") << QByteArray("{\"name\": \"a\nb\", \"subject\": 1, \"grade\": 5}");
        QTest::newRow("an unknown escape") << quoted("{'name': 'a\\qb', 'subject': 1, 'grade': 5}");
        // In UTF-16, d83c is a first half and must be followed by a second half; here the letter b
        // follows. The next row has df1f without a first half. Together the two would be U+1F31F.
        QTest::newRow("half a surrogate pair") << quoted("{'name': 'a\\ud83cb', 'subject': 1, 'grade': 5}");
        QTest::newRow("a lone second half") << quoted("{'name': 'a\\udf1f', 'subject': 1, 'grade': 5}");
        // E9 opens a three-byte UTF-8 sequence, but b cannot continue it. The literal is split
        // because \xE9b would be read as one longer hex escape.
        QTest::newRow("bytes that are not UTF-8") << QByteArray("{\"name\": \"a\xE9" "b\", \"subject\": 1, \"grade\": 5}");
        // C0 AF spells a slash (2F) in two bytes where one is enough, which UTF-8 forbids.
        QTest::newRow("an overlong UTF-8 form") << QByteArray("{\"name\": \"a\xC0\xAF\", \"subject\": 1, \"grade\": 5}");
        // JSON allows spaces after the object, so the text is still well formed and its length is
        // the reason to refuse it.
        QTest::newRow("over the size of a description") << good + QByteArray(int(MaxAboutBytes), ' ');
    }
    void aboutRefused()
    {
        QFETCH(QByteArray, json);
        QCOMPARE(parseAbout(json.toStdString()), std::nullopt);
    }

    // One rule for a description from anywhere (a file, a pack, the editor's dialog): the first field that
    // breaks it, and the description as it is kept.
    void aboutRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("author");
        QTest::addColumn<int>("problem"); // -1: none
        QTest::addColumn<QString>("keptName");
        QTest::addColumn<QString>("keptAuthor");
        const QString star = QStringLiteral("\U0001F31F");
        QTest::newRow("kept as it is") << "Tabiat" << 3 << 6 << "Nodira" << -1 << "Tabiat" << "Nodira";
        // Trimming comes before the search for control characters: the tab at the end goes with
        // the blanks and is no fault.
        QTest::newRow("name trimmed") << " \u00A0Tabiat\t " << 3 << 6 << "" << -1 << "Tabiat" << "";
        // Length is counted in UTF-16 units, not characters or bytes. The star takes two, so 40 of
        // them make exactly 80, the longest name allowed; one letter more makes 81. A name too
        // long is reported and handed back uncut.
        QTest::newRow("80 units past U+FFFF") << star.repeated(40) << 1 << 5 << "" << -1 << star.repeated(40) << "";
        QTest::newRow("81 units") << QStringLiteral("a") + star.repeated(40) << 1 << 5 << "" << int(AboutProblem::LongName)
                                  << QStringLiteral("a") + star.repeated(40) << "";
        QTest::newRow("blank name") << "   " << 1 << 5 << "" << int(AboutProblem::EmptyName) << "" << "";
        QTest::newRow("a control character") << "a\u0085b" << 1 << 5 << "" << int(AboutProblem::ControlInName) << "a\u0085b" << "";
        QTest::newRow("a subject the game lacks") << "T" << 4 << 5 << "" << int(AboutProblem::Subject) << "T" << "";
        QTest::newRow("a grade the game lacks") << "T" << 1 << 8 << "" << int(AboutProblem::Grade) << "T" << "";
        // All three fields are wrong here, and only the name is reported, as it is checked first.
        QTest::newRow("the name first") << "" << 0 << 0 << "" << int(AboutProblem::EmptyName) << "" << "";
        // 79 letters and a star make 81 units. A cut at 80 would leave half of the star's pair, so
        // the whole star goes and 79 remain. A long author is shortened, not refused.
        QTest::newRow("the author cut, never within a character")
            << "T" << 1 << 5 << QString(79, QLatin1Char('a')) + star << -1 << "T" << QString(79, QLatin1Char('a'));
    }
    void aboutRules()
    {
        QFETCH(QString, name);
        QFETCH(int, subject);
        QFETCH(int, grade);
        QFETCH(QString, author);
        QFETCH(int, problem);
        QFETCH(QString, keptName);
        QFETCH(QString, keptAuthor);
        // The time after the date is there to be dropped: the date kept is 2026-09-01, in rows
        // with a problem as well.
        const AboutCheck check = checkAbout({name.toStdString(), subject, grade, author.toStdString(), "2026-09-01T10:00"});
        QCOMPARE(check.problem ? int(*check.problem) : -1, problem);
        QCOMPARE(QString::fromStdString(check.about.name), keptName);
        QCOMPARE(QString::fromStdString(check.about.author), keptAuthor);
        QCOMPARE(check.about.date, std::string("2026-09-01"));
        // The description file is held to the same rule.
        const QByteArray json = editorJson(name, subject, grade, author, "2026-09-01", QJsonDocument::Compact);
        // Ties the two ways together: parseAbout accepts a description exactly when checkAbout
        // finds no problem in it.
        QCOMPARE(parseAbout(json.toStdString()).has_value(), problem == -1);
    }

    // The bytes give the stages and the saying as the game reads them, with the format's findings of each
    // file; a file that is not there gives an empty stage and no finding.
    void parsesTheBytes()
    {
        SetBytes bytes = readSetFolder(CleanSet.toStdString()).bytes;
        const SetParse clean = parseSet(bytes);
        QVERIFY(clean.findings.empty());
        // The expected values come from the line functions called directly on the same bytes, so
        // parseSet must add nothing of its own to them.
        const LineBuffer stage2(*bytes[SetRole::Stage2]);
        QCOMPARE(clean.set.stages[1].answerRows, stageFromLines(stage2).answerRows);
        QCOMPARE(clean.set.stages[1].clues, stageFromLines(stage2).clues);
        QCOMPARE(clean.set.saying, sayingFromLines(LineBuffer(*bytes[SetRole::Saying])));
        QCOMPARE(clean.set.about, std::nullopt);

        // Three changes at once: stage 1 is absent, stage 3 starts with a UTF-8 byte order mark,
        // and a description is added.
        bytes[SetRole::Stage1].reset();
        bytes[SetRole::Stage3] = "\xEF\xBB\xBF" + *bytes[SetRole::Stage3];
        bytes.about = editorJson("Tabiat", 3, 6, "", "").toStdString();
        const SetParse broken = parseSet(bytes);
        QCOMPARE(broken.set.stages[0].answerRows, RowTexts{});
        // The whole list must equal what readStage reports for stage 3 alone, so the absent stage
        // 1 adds no finding.
        QCOMPARE(broken.findings, readStage(LineBuffer(*bytes[SetRole::Stage3]), 3).findings);
        QCOMPARE(broken.set.about, std::optional<SetAbout>(SetAbout{"Tabiat", 3, 6, "", ""}));
    }

    // One title for a set wherever it is named: a grade's set by the catalogue, a named set by its description.
    void titles_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("about");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<int>("gradeNumber");
        QTest::newRow("a grade's set") << "savollar/1/5" << QByteArray() << "Matematika" << "5-sinf" << 5;
        QTest::newRow("a trailing slash") << "data/savollar/3/7/" << QByteArray() << "Geografiya" << "7-sinf" << 7;
        QTest::newRow("a named set") << "toplamlar/tabiat" << editorJson("Tabiat hodisalari", 3, 6, "", "")
                                     << "Geografiya: Tabiat hodisalari" << "6-sinf" << 6;
        // The description wins over the path: the folder says grade 5, the description says 7, and
        // the title has 7.
        QTest::newRow("a named set in a grade's folder") << "savollar/1/5" << editorJson("Kasrlar", 1, 7, "", "")
                                                         << "Matematika: Kasrlar" << "7-sinf" << 7;
        // With an unreadable description the title falls back to the folder's own name, with an
        // empty grade text and grade number 0.
        QTest::newRow("a description that cannot be read") << "toplamlar/tabiat" << QByteArray("{")
                                                           << "tabiat" << "" << 0;
        QTest::newRow("a folder of no grade") << "Ish stoli/hayvonlar" << QByteArray() << "hayvonlar" << "" << 0;
    }
    void titles()
    {
        QFETCH(QString, folder);
        QFETCH(QByteArray, about);
        QFETCH(QString, subject);
        QFETCH(QString, grade);
        QFETCH(int, gradeNumber);
        QTemporaryDir base;
        const QString path = base.filePath(folder);
        copySet(path);
        // An empty column means no toplam.json at all, which is not the same case as a file with
        // broken contents.
        if (!about.isEmpty())
            QVERIFY(writeFile(path + "/toplam.json", about));
        const SetTitle title = titleOfSet(path.toStdString());
        QCOMPARE(QString::fromStdString(title.subject), subject);
        QCOMPARE(QString::fromStdString(title.grade), grade);
        QCOMPARE(title.gradeNumber, gradeNumber);
    }

    void differingRolesInTheGamesOrder()
    {
        const SetBytes before = readSetFolder(CleanSet.toStdString()).bytes;
        QVERIFY(differingRoles(before, before).empty());
        SetBytes after = before;
        // The saying is changed before stage 2 but must come after it in the result, so the order
        // is that of the roles. A file present on one side only counts as differing, while a
        // changed description adds nothing, having no role.
        after[SetRole::Saying] = "boshqa\r\n";
        after[SetRole::Stage2].reset();
        after.about = "{}";
        QCOMPARE(differingRoles(before, after), (std::vector<SetRole>{SetRole::Stage2, SetRole::Saying}));
    }
};

// The tests need no window, so a QCoreApplication is enough and no display is required. The moc
// file is included after the class because Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(TestPuzzleSet)
#include "tst_puzzleset.moc"
