// .krossword files: a pack written and read back, and every way a pack from elsewhere is refused whole;
// installing into a teacher's folder and the machine's.
#include "editor/sets/SetCommands.h"
#include "editor/sets/SetPack.h"

#include "SetFolderFiles.h"
#include "TestFiles.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtGui/private/qzipwriter_p.h>
#include <QtTest>

#include <tuple>

namespace {

// Builds packs in two ways and feeds them to SetPack: through SetPack::write, as the editor does,
// and by hand with QZipWriter, for archives the editor would not produce. The read test takes a
// table of such packs and expects either the shipped sets back or a refusal that leaves no set and
// gives a reason. The install tests put sets into temporary teacher and machine folders, and the
// teacher's one is a chain where each import depends on what the last left on disk. File contents
// come from the shipped sets, so results can be compared byte for byte.
const QString Shipped = QStringLiteral(DATA_DIR);

krossword::SetBytes shippedSet(int subject, int grade)
{
    return setOf(NamedSets::gradeFolder(Shipped, subject, grade));
}

QJsonObject declared(const QString& folder, const QString& name, bool gradeSet = true)
{
    QJsonObject set = NamedSets::toJson({name.toStdString(), 3, 6, "Nodira", "2026-12-15"});
    set.insert(QStringLiteral("folder"), folder);
    set.insert(QStringLiteral("gradeSet"), gradeSet);
    return set;
}

// Takes the sets as they are, unchecked, so a test can declare a bad or repeated folder.
QByteArray manifest(const QJsonArray& sets)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("krossword"), 1}, {QStringLiteral("sets"), sets}}).toJson();
}

// A zip with these entries as written (a name ending in / a folder), then the links.
QByteArray zipOf(const QList<QPair<QString, QByteArray>>& entries, const QList<QPair<QString, QString>>& links = {})
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QZipWriter zip(&buffer);
    for (const auto& [name, bytes] : entries) {
        if (name.endsWith(QLatin1Char('/')))
            zip.addDirectory(name);
        else
            zip.addFile(name, bytes);
    }
    for (const auto& [name, target] : links)
        zip.addSymLink(name, target);
    // A zip's central directory is written on close; bytes taken from the buffer before this would
    // be half an archive.
    zip.close();
    return buffer.data();
}

// The geography 6 set under folder "1", with extra entries after it.
QList<QPair<QString, QByteArray>> oneSet(const QJsonArray& sets = {declared(QStringLiteral("1"), QStringLiteral("Tabiat"))})
{
    QList<QPair<QString, QByteArray>> entries{{QString::fromLatin1(SetPack::ManifestName), manifest(sets)}};
    for (const krossword::SetRole role : krossword::SetRoles)
        entries.append({QStringLiteral("1/") + QString::fromLatin1(krossword::setFileName(role)),
                        fileOf(shippedSet(3, 6), role)});
    return entries;
}

// The geography 6 set with one of its files changed by edit (the file's bytes in, its new bytes out).
template <typename Edit>
QByteArray packWithFile(const QString& file, Edit edit)
{
    auto entries = oneSet();
    for (auto& entry : entries)
        if (entry.first == QStringLiteral("1/") + file)
            entry.second = edit(entry.second);
    return zipOf(entries);
}

// A stage file with the first open cell of a row (a word's letter, counted from 1) holding another byte.
QByteArray withLetter(QByteArray stageFile, int row, char byte, int& letter)
{
    QList<QByteArray> lines = stageFile.split('\n');
    QByteArray& answers = lines[row];
    const QByteArray& mask = lines[krossword::RowCount + row];
    letter = int(mask.indexOf('0', 1));
    answers[letter] = byte;
    return lines.join('\n');
}

// Extra entries come on top of a pack that is good by itself, so a refusal can be put down to
// them.
QByteArray packWith(const QList<QPair<QString, QByteArray>>& extra)
{
    return zipOf(oneSet() + extra);
}

// Goes through a real file, because SetPack::write takes a path. A failed write gives empty bytes,
// which the rows built from it would then show as a wrong result.
QByteArray written(const std::vector<PackedSet>& sets)
{
    QTemporaryDir folder;
    QString problem;
    const QString file = folder.filePath(QStringLiteral("x.krossword"));
    if (!SetPack::write(file, sets, problem))
        return {};
    QFile read(file);
    read.open(QIODevice::ReadOnly);
    return read.readAll();
}

} // namespace

class TestSetPack : public QObject {
    Q_OBJECT

private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("pack");
        QTest::addColumn<int>("sets");       // read; 0: refused
        QTest::addColumn<QString>("problem"); // a part of the reason

        const PackedSet geography{{"Tabiat hodisalari", 3, 6, "Nodira", "2026-12-15"},
                                  true, shippedSet(3, 6)};
        const PackedSet english{{"1-chorak takrorlash", 2, 5, {}, {}}, false, shippedSet(2, 5)};
        const QByteArray whole = written({geography, english});
        QTest::newRow("whole sets as the editor writes them") << whole << 2 << "";
        QTest::newRow("written by hand, with a folder entry") << packWith({{QStringLiteral("1/"), {}}}) << 1 << "";

        QTest::newRow("half written: cut in the middle") << whole.left(whole.size() / 2) << 0 << "oxirigacha yozilmagan";
        QTest::newRow("half written: the end record lost") << whole.left(whole.size() - 10) << 0 << "oxirigacha yozilmagan";
        // A byte in the first entry's packed data: after its local header, name and extra field.
        QByteArray flipped = written({geography});
        const int dataStart = 30 + uchar(flipped[26]) + 256 * uchar(flipped[27]) + uchar(flipped[28]) + 256 * uchar(flipped[29]);
        flipped[dataStart + 5] = char(flipped[dataStart + 5] ^ 0x55);
        QTest::newRow("damaged: a byte changed inside") << flipped << 0 << "buzilgan";
        QTest::newRow("not an archive") << QByteArray("1raqam####\r\n1100011111\r\n") << 0 << "zip arxiv emas";
        QTest::newRow("empty file") << QByteArray() << 0 << "zip arxiv emas";
        QTest::newRow("another program's zip") << zipOf({{QStringLiteral("word/document.xml"), "<w/>"}}) << 0
                                               << "krossword.json yo'q";

        QTest::newRow("a ../ name") << packWith({{QStringLiteral("1/../../.profile"), "rm -rf ~"}}) << 0 << "ruxsat etilmagan";
        QTest::newRow("an absolute name") << packWith({{QStringLiteral("/etc/krs1.txt"), "x"}}) << 0 << "ruxsat etilmagan";
        QTest::newRow("a file outside the set files") << packWith({{QStringLiteral("1/run.sh"), "x"}}) << 0 << "ruxsat etilmagan";
        QTest::newRow("a folder not declared") << packWith({{QStringLiteral("2/krs1.txt"), "x"}}) << 0 << "ruxsat etilmagan";
        // A link in place of a set file, under the set file's own name.
        auto linked = oneSet();
        linked.removeIf([](const auto& entry) { return entry.first == QStringLiteral("1/krs1.txt"); });
        QTest::newRow("a link") << zipOf(linked, {{QStringLiteral("1/krs1.txt"), QStringLiteral("/etc/passwd")}}) << 0
                                << "ruxsat etilmagan narsa bor: 1/krs1.txt";
        QTest::newRow("a declared folder that is a path")
            << zipOf(oneSet({declared(QStringLiteral("../1"), QStringLiteral("Tabiat"))})) << 0 << "papka nomi";
        QTest::newRow("a folder declared twice")
            << zipOf(oneSet({declared(QStringLiteral("1"), QStringLiteral("A")), declared(QStringLiteral("1"), QStringLiteral("B"))}))
            << 0 << "papka nomi";
        auto withoutSaying = oneSet();
        withoutSaying.removeIf([](const auto& entry) { return entry.first.endsWith(QStringLiteral("hikmat.txt")); });
        QTest::newRow("a set without its saying") << zipOf(withoutSaying) << 0 << "hikmat.txt fayli yo'q";
        QByteArray huge = fileOf(shippedSet(3, 6), krossword::SetRole::Stage1);
        huge += QByteArray(SetPack::MaxEntryBytes, '#');
        auto oversized = oneSet();
        for (auto& entry : oversized)
            if (entry.first == QStringLiteral("1/krs1.txt"))
                entry.second = huge;
        QTest::newRow("an oversized set file") << zipOf(oversized) << 0 << "juda katta";
        // Refused as it is, in words that say what is wrong in the file, not what mending it would do.
        QTest::newRow("a set file with a byte-order mark")
            << packWithFile(QStringLiteral("krs2.txt"), [](QByteArray file) { return file.prepend("\xEF\xBB\xBF"); }) << 0
            << "\"Tabiat\" to'plami: krs2.txt boshida BOM bor (fayl UTF-8 da saqlangan)";
        QTest::newRow("a set file's row cut short")
            << packWithFile(QStringLiteral("krs3.txt"), [](QByteArray file) { return file.remove(9, 1); }) << 0
            << "krs3.txt, 1-qator qisqa: 10 ta emas, 9 ta belgi";
        // A letter no key gives, in a cell the pupil fills: the crossword could never be solved.
        int letter = 0;
        const QByteArray curly = withLetter(fileOf(shippedSet(3, 6), krossword::SetRole::Stage2), 2, '\x92', letter);
        QTest::newRow("a curly apostrophe in a word")
            << packWithFile(QStringLiteral("krs2.txt"), [&](const QByteArray&) { return curly; }) << 0
            << QStringLiteral("\"Tabiat\" to'plami: 2-krossvord, 3-qator so'zida klaviaturadan yozib bo'lmaydigan belgi bor: "
                              "%1-harf \"\u2019\" (0x92); o'quvchi krossvordni yecha olmaydi").arg(letter);
        const QByteArray tab = withLetter(fileOf(shippedSet(3, 6), krossword::SetRole::Stage1), 6, '\t', letter);
        QTest::newRow("a control character in a word")
            << packWithFile(QStringLiteral("krs1.txt"), [&](const QByteArray&) { return tab; }) << 0
            << QStringLiteral("1-krossvord, 7-qator so'zida klaviaturadan yozib bo'lmaydigan belgi bor: %1-harf (0x09)").arg(letter);
        QJsonArray tooMany;
        for (int i = 1; i <= 101; ++i)
            tooMany.append(declared(QString::number(i), QStringLiteral("To'plam %1").arg(i)));
        QTest::newRow("101 sets") << zipOf({{QString::fromLatin1(SetPack::ManifestName), manifest(tooMany)}}) << 0
                                  << "faylda 101 ta to'plam bor; bir faylga ko'pi bilan 100 ta sig'adi";
        QTest::newRow("a grade outside 5..7")
            << zipOf(oneSet({QJsonObject{{QStringLiteral("folder"), QStringLiteral("1")}, {QStringLiteral("name"), QStringLiteral("X")},
                                          {QStringLiteral("subject"), 3}, {QStringLiteral("grade"), 9}}}))
            << 0 << "sinf 5 dan 7";
        QTest::newRow("a manifest of another version")
            << zipOf({{QString::fromLatin1(SetPack::ManifestName), "{\"krossword\": 7, \"sets\": []}"}}) << 0 << "versiyada";
    }

    void read()
    {
        QFETCH(QByteArray, pack);
        QFETCH(int, sets);
        QFETCH(QString, problem);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("in.krossword"));
        QVERIFY(writeFile(file, pack));
        std::vector<PackedSet> read;
        QString reason;
        QVERIFY2(SetPack::read(file, read, reason) == (sets > 0), qPrintable(reason));
        QCOMPARE(int(read.size()), sets);
        QVERIFY2(reason.contains(problem), qPrintable(reason));
        if (sets == 0)
            QVERIFY(reason.contains(QStringLiteral("Hech narsa o'rnatilmadi")));
        for (const PackedSet& set : read)
            QCOMPARE(set.files, shippedSet(set.about.subject, set.about.grade));

        // The technician's command says the same and fails; the teacher's folder stays as it was.
        if (sets == 0) {
            QString output, errors;
            QTextStream out(&output), err(&errors);
            const SetCommands::Folders folders{folder.filePath(QStringLiteral("teacher")), folder.filePath(QStringLiteral("machine")),
                                               Shipped};
            QCOMPARE(SetCommands::run({QStringLiteral("--import"), file}, folders, out, err), 1);
            err.flush();
            QVERIFY2(errors.contains(problem), qPrintable(errors));
            QVERIFY(!QFileInfo::exists(folders.teacher));
        }
    }

    // One teacher's folder through the imports a school year brings: new sets, the same pack again, a
    // set of a name already taken, and a pack over a grade set the teacher changed by hand.
    void installIntoTeachersFolder()
    {
        QTemporaryDir teacher;
        const QString home = teacher.path();
        krossword::SetBytes changed = shippedSet(1, 5);
        const PackedSet nature{{"Tabiat hodisalari", 3, 6, {}, "2026-12-15"}, true, shippedSet(3, 6)};
        const PackedSet review{{"1-chorak takrorlash", 2, 5, {}, {}}, false, shippedSet(2, 5)};
        QString problem;

        QStringList done = SetPack::install({nature, review}, home, false, Shipped, problem).report;
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(done.filter(QStringLiteral("O'rnatildi")).size(), 2);
        QCOMPARE(done.filter(QStringLiteral("sinfga berildi")).size(), 1);
        std::vector<NamedSet> named = NamedSets::list(home);
        QCOMPARE(int(named.size()), 2);
        QCOMPARE(named[0].about.name, std::string("1-chorak takrorlash"));
        QCOMPARE(named[1].about, nature.about);
        QCOMPARE(bytesOf(NamedSets::gradeFolder(home, 3, 6) + QStringLiteral("/krs2.txt")), fileOf(nature.files, krossword::SetRole::Stage2));
        QVERIFY(!QFileInfo::exists(NamedSets::gradeFolder(home, 2, 5)));

        done = SetPack::install({nature, review}, home, false, Shipped, problem).report;
        // The two named sets, and the grade that plays "Tabiat hodisalari" already.
        QCOMPARE(done.filter(QStringLiteral("Allaqachon bor, o'zgarmadi")).size(), 3);
        QCOMPARE(int(NamedSets::list(home).size()), 2);

        PackedSet clash = nature;
        clash.files = changed;
        done = SetPack::install({clash}, home, false, Shipped, problem).report;
        QVERIFY2(done.filter(QStringLiteral("\"Tabiat hodisalari (2)\"")).size() == 1, qPrintable(done.join('\n')));
        QCOMPARE(done.filter(QStringLiteral("Saqlab qo'yildi")).size(), 0); // the replaced grade set is a named set already

        QByteArray edited = fileOf(nature.files, krossword::SetRole::Stage1);
        edited.replace("1. ", "1. (o'zgargan) ");
        QVERIFY(writeFile(NamedSets::gradeFolder(home, 3, 6) + QStringLiteral("/krs1.txt"), edited));
        done = SetPack::install({nature}, home, false, Shipped, problem).report;
        QVERIFY2(done.filter(QStringLiteral("\"Geografiya 6-sinf (oldingi)\"")).size() == 1, qPrintable(done.join('\n')));
        named = NamedSets::list(home);
        const auto kept = std::find_if(named.begin(), named.end(), [](const NamedSet& set) {
            return set.about.name == "Geografiya 6-sinf (oldingi)";
        });
        QVERIFY(kept != named.end());
        QCOMPARE(bytesOf(kept->folder + QStringLiteral("/krs1.txt")), edited);
        QCOMPARE(bytesOf(NamedSets::gradeFolder(home, 3, 6) + QStringLiteral("/krs1.txt")), fileOf(nature.files, krossword::SetRole::Stage1));

        // A grade's own set brought twice: the second time the grade plays it already, and no "(oldingi)"
        // copy of it piles up.
        krossword::SetBytes ownFive = shippedSet(3, 5);
        ownFive[krossword::SetRole::Saying] = std::string("1. O'qituvchining hikmati\r\n2. Ikki\r\n3. Uch\r\n");
        const PackedSet gradeOnly{{"Geografiya 5-sinf", 3, 5, {}, {}}, true, ownFive};
        QVERIFY(SetPack::install({gradeOnly}, home, false, Shipped, problem).report.filter(QStringLiteral("sinfga berildi")).size() == 1);
        const std::size_t before = NamedSets::list(home).size();
        done = SetPack::install({gradeOnly}, home, false, Shipped, problem).report;
        QVERIFY2(problem.isEmpty() && done.filter(QStringLiteral("Allaqachon bor, o'zgarmadi")).size() == 1, qPrintable(done.join('\n')));
        QCOMPARE(NamedSets::list(home).size(), before);

        // Nothing staged or moved aside is left behind.
        QDirIterator all(home, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (all.hasNext())
            QVERIFY2(!all.next().contains(QStringLiteral("/.")), qPrintable(all.filePath()));
    }

    void installIntoMachineFolder()
    {
        QTemporaryDir machine;
        const PackedSet nature{{"Tabiat hodisalari", 3, 6, {}, {}}, true, shippedSet(3, 6)};
        const PackedSet review{{"1-chorak takrorlash", 2, 5, {}, {}}, false, shippedSet(2, 5)};
        QString problem;
        const QStringList done = SetPack::install({nature, review}, machine.path(), true, Shipped, problem).report;
        QVERIFY(problem.isEmpty());
        QCOMPARE(done.size(), 2);
        QCOMPARE(done[0], QStringLiteral("Geografiya \u00b7 6-sinfga berildi: \"Tabiat hodisalari\" (papkasi: %1)")
                              .arg(QDir::toNativeSeparators(NamedSets::gradeFolder(machine.path(), 3, 6))));
        QVERIFY(done[1].startsWith(QStringLiteral("O'tkazib yuborildi")));
        QCOMPARE(QDir(machine.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"savollar"});
        QCOMPARE(bytesOf(NamedSets::gradeFolder(machine.path(), 3, 6) + QStringLiteral("/hikmat.txt")),
                 fileOf(nature.files, krossword::SetRole::Saying));
    }

    // "Barcha to'plamlarim" with "o'z sinfiga berilsin" ticked: each grade gets one set on the other
    // computer, the teacher's changed grade set before a named set, the first named set by name otherwise.
    void allSetsGiveEachGradeOneSet_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("changedGrade"); // the teacher's own Geografiya 6 besides the named sets
        QTest::addColumn<QString>("given");     // the sets of the pack for their grades, in order
        QTest::newRow("ticked, named sets only") << true << false << "Matematika 5 uchun, Geografiya 6 uchun";
        QTest::newRow("not ticked") << false << false << "";
        QTest::newRow("ticked, the grade's own set first") << true << true << "Geografiya 6-sinf, Matematika 5 uchun";
    }
    void allSetsGiveEachGradeOneSet()
    {
        QFETCH(bool, ticked);
        QFETCH(bool, changedGrade);
        QFETCH(QString, given);
        QTemporaryDir teacher;
        QString problem;
        NamedSet made;
        for (const auto& [name, subject, grade] : {std::tuple{"Geografiya 6 uchun", 3, 6}, std::tuple{"Ikkinchisi", 3, 6},
                                                   std::tuple{"Matematika 5 uchun", 1, 5}})
            QVERIFY2(NamedSets::create(teacher.path(), {name, subject, grade, {}, {}},
                                       shippedSet(subject, grade), made, problem),
                     qPrintable(problem));
        if (changedGrade) {
            krossword::SetBytes own = shippedSet(3, 6);
            own[krossword::SetRole::Saying] = std::string("1. O'zimniki\r\n2. Ikki\r\n3. Uch\r\n");
            QString kept;
            QVERIFY(NamedSets::giveToGrade(teacher.path(), 3, 6, own, Shipped, false, kept, problem));
        }
        std::vector<PackedSet> sets;
        QVERIFY2(SetPack::allSets(teacher.path(), Shipped, ticked, sets, problem), qPrintable(problem));
        QStringList forGrades;
        for (const PackedSet& set : sets)
            if (set.forGrade)
                forGrades << QString::fromStdString(set.about.name);
        QCOMPARE(forGrades.join(QStringLiteral(", ")), given);
        QCOMPARE(int(sets.size()), changedGrade ? 4 : 3);
    }

    // `--import FILE --machine` exits 0 only when it gave a grade its set: a file of named sets alone
    // installs nothing there, and says so.
    void machineImportSaysWhenNothingIsInstalled_data()
    {
        QTest::addColumn<bool>("forGrade");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("a set for its grade") << true << 0;
        QTest::newRow("a named set only") << false << 1;
    }
    void machineImportSaysWhenNothingIsInstalled()
    {
        QFETCH(bool, forGrade);
        QFETCH(int, exitCode);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("sinf.krossword"));
        QString problem;
        QVERIFY(SetPack::write(file, {{{"Tabiat hodisalari", 3, 6, {}, {}}, forGrade, shippedSet(3, 6)}},
                               problem));
        QString output, errors;
        QTextStream out(&output), err(&errors);
        const SetCommands::Folders folders{folder.filePath(QStringLiteral("teacher")), folder.filePath(QStringLiteral("machine")),
                                           Shipped};
        QCOMPARE(SetCommands::run({QStringLiteral("--import"), file, QStringLiteral("--machine")}, folders, out, err), exitCode);
        err.flush();
        QCOMPARE(errors.contains(QStringLiteral("Hech narsa o'rnatilmadi")), exitCode != 0);
    }

    // What a set is for survives the trip; a file that cannot be written is said, and an old one replaced.
    void writeAndReadBack()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("sets.krossword"));
        QVERIFY(writeFile(file, "old"));
        PackedSet set{{"A", 1, 5, {}, {}}, true, shippedSet(1, 5)};
        QString problem;
        QVERIFY(!SetPack::write(folder.filePath(QStringLiteral("missing/sets.krossword")), {set}, problem));
        QVERIFY(problem.contains(QStringLiteral("yozib bo'lmadi")));
        QVERIFY(SetPack::write(file, {set}, problem));
        std::vector<PackedSet> read;
        QVERIFY(SetPack::read(file, read, problem));
        QCOMPARE(read.front().about.name, std::string("A"));
        QVERIFY(read.front().forGrade);

        // As many sets as a file takes, with the longest names, in non-Latin letters, still read back.
        set.about.name = QString(80, QChar(0x0493)).toStdString();
        set.about.author = QString(80, QChar(0x0493)).toStdString();
        std::vector<PackedSet> most(100, set);
        QVERIFY2(SetPack::write(file, most, problem), qPrintable(problem));
        QVERIFY2(SetPack::read(file, read, problem), qPrintable(problem));
        QCOMPARE(int(read.size()), 100);
        most.push_back(set);
        QVERIFY(!SetPack::write(file, most, problem));
    }
};

QTEST_GUILESS_MAIN(TestSetPack)
#include "tst_setpack.moc"
