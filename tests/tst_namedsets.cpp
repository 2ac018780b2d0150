// Named sets in a teacher's folder: made blank or as a copy, renamed, removed, given to a grade, the shipped
// set restored; what a folder is, for export; and where a named set is tried in the game.
#include "editor/sets/NamedSets.h"
#include "editor/sets/SetPack.h"
#include "editor/sets/SetWriter.h"
#include "editor/sets/TrialFolder.h"

#include "SetFolderFiles.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Shipped = QStringLiteral(DATA_DIR);

QStringList names(const QString& home)
{
    QStringList found;
    for (const NamedSet& set : NamedSets::list(home))
        found << QString::fromStdString(set.about.name);
    return found;
}

} // namespace

class TestNamedSets : public QObject {
    Q_OBJECT

private slots:
    void lifeOfNamedSets()
    {
        QTemporaryDir teacher;
        const QString home = teacher.path();
        QString problem;
        NamedSet blank, copy, twin;
        QVERIFY(NamedSets::create(home, {"Tabiat hodisalari", 3, 6, {}, {}},
                                  krossword::draftBytes(krossword::SetDraft{}), blank, problem));
        QVERIFY(NamedSets::create(home, {"1-chorak takrorlash", 3, 6, {}, {}},
                                  setOf(NamedSets::gradeFolder(Shipped, 3, 6)), copy, problem));
        // The same name again is made unique, in a folder of its own.
        QVERIFY(NamedSets::create(home, {"tabiat hodisalari", 3, 6, {}, {}},
                                  krossword::draftBytes(krossword::SetDraft{}), twin, problem));
        QCOMPARE(twin.about.name, std::string("tabiat hodisalari (2)"));
        QCOMPARE(QFileInfo(blank.folder).fileName(), QStringLiteral("tabiat-hodisalari"));
        QCOMPARE(QFileInfo(twin.folder).fileName(), QStringLiteral("tabiat-hodisalari-2"));
        QCOMPARE(blank.about.date, QDate::currentDate().toString(Qt::ISODate).toStdString());
        QCOMPARE(names(home), (QStringList{"1-chorak takrorlash", "Tabiat hodisalari", "tabiat hodisalari (2)"}));
        // A name as long as a name may be still takes a number.
        const std::string longest(80, 'x');
        NamedSet first, second;
        QVERIFY(NamedSets::create(home, {longest, 1, 5, {}, {}}, setOf(copy.folder), first, problem));
        QVERIFY2(NamedSets::create(home, {longest, 1, 5, {}, {}}, setOf(copy.folder), second, problem), qPrintable(problem));
        QCOMPARE(second.about.name, std::string(73, 'x') + " (2)");
        QVERIFY(NamedSets::remove(first, problem) && NamedSets::remove(second, problem));

        // A blank set reads as a set in the game's format, and the copy as the shipped one.
        const krossword::SetReading reading = krossword::readSet(krossword::readSetFolder(blank.folder.toStdString()).bytes);
        QVERIFY2(reading.problems.isEmpty(), qPrintable(reading.problems.join('\n')));
        QCOMPARE(setOf(copy.folder), setOf(NamedSets::gradeFolder(Shipped, 3, 6)));

        QVERIFY(!NamedSets::rename(twin, QStringLiteral("1-CHORAK takrorlash"), problem));
        QVERIFY(problem.contains(QStringLiteral("nomli to'plam bor")));
        QVERIFY(!NamedSets::rename(twin, QStringLiteral("   "), problem));
        QVERIFY(NamedSets::rename(twin, QStringLiteral("Suv va havo"), problem));
        QCOMPARE(NamedSets::describe(twin.folder)->name, std::string("Suv va havo"));
        QCOMPARE(setOf(twin.folder), krossword::draftBytes(krossword::SetDraft{}));

        QVERIFY(NamedSets::remove(blank, problem));
        QVERIFY(!QFileInfo::exists(blank.folder));
        QCOMPARE(names(home), (QStringList{"1-chorak takrorlash", "Suv va havo"}));
        QCOMPARE(QDir(NamedSets::libraryOf(home)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
    }

    // A description the teacher typed, or a pack brought, is refused in the teacher's words, alike on every way.
    void refusedDescriptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("expected");
        // One reason at a time, and for a long name the limit and the length now.
        QTest::newRow("a blank name") << " " << 3 << 6 << "to'plam nomi bo'sh";
        QTest::newRow("a name of 81 characters") << QString(81, QChar(0x0493)) << 3 << 6
                                                 << "to'plam nomi 80 harfdan oshmasin (hozir 81)";
        QTest::newRow("a name of 200 characters, one a tab") << QStringLiteral("a\t") + QString(198, QLatin1Char('b')) << 3 << 6
                                                             << "to'plam nomi 80 harfdan oshmasin (hozir 200)";
        QTest::newRow("a line end in the name") << "a\nb" << 3 << 6
                                                << "to'plam nomida ko'rinmaydigan belgi bor (tabulyatsiya yoki qator oxiri kabi): "
                                                   "uni olib tashlang";
        QTest::newRow("a subject the game lacks") << "Tabiat" << 4 << 6 << "fan 1 dan 3 gacha bo'lishi kerak";
        QTest::newRow("a grade the game lacks") << "Tabiat" << 3 << 4 << "sinf 5 dan 7 gacha bo'lishi kerak";
    }
    void refusedDescriptions()
    {
        QFETCH(QString, name);
        QFETCH(int, subject);
        QFETCH(int, grade);
        QFETCH(QString, expected);
        const krossword::SetAbout about{name.toStdString(), subject, grade, {}, {}};
        QString problem;
        QCOMPARE(NamedSets::checkedAbout(about, problem), std::nullopt);
        QCOMPARE(problem, expected);
        problem.clear();
        QCOMPARE(NamedSets::fromJson(NamedSets::toJson(about), problem), std::nullopt);
        QCOMPARE(problem, expected);

        QTemporaryDir teacher;
        NamedSet made;
        problem.clear();
        QVERIFY(!NamedSets::create(teacher.path(), about, setOf(NamedSets::gradeFolder(Shipped, 3, 6)), made, problem));
        QCOMPARE(problem, expected);
        QVERIFY(NamedSets::list(teacher.path()).empty());
    }

    // "Sinfga berish" and "Asl to'plamni tiklash": the grade plays the set given, and a grade set the
    // teacher made is never lost on the way.
    void giveToGradeAndRestore()
    {
        QTemporaryDir teacher;
        const QString home = teacher.path();
        const QString grade = NamedSets::gradeFolder(home, 3, 6);
        QString problem, kept;
        NamedSet mine;
        QVERIFY(NamedSets::create(home, {"Tabiat hodisalari", 3, 6, {}, {}},
                                  setOf(NamedSets::gradeFolder(Shipped, 1, 5)), mine, problem));

        // A grade the teacher never had: it is made.
        QVERIFY(NamedSets::giveToGrade(home, 3, 6, setOf(mine.folder), Shipped, true, kept, problem));
        QVERIFY(kept.isEmpty());
        QCOMPARE(setOf(grade), setOf(mine.folder));
        QCOMPARE(QDir(grade).entryList(QDir::Files | QDir::Hidden), (QStringList{"hikmat.txt", "krs1.txt", "krs2.txt", "krs3.txt"}));

        // Restoring: the grade set is a named set's copy, so nothing needs keeping.
        QVERIFY(NamedSets::restoreShipped(home, 3, 6, Shipped, kept, problem));
        QVERIFY(kept.isEmpty());
        QCOMPARE(setOf(grade), setOf(NamedSets::gradeFolder(Shipped, 3, 6)));

        // The teacher edits the grade set itself, then gives it another named set: the edit is kept.
        QVERIFY(writeFile(grade + QStringLiteral("/hikmat.txt"), "Mening\r\nhikmatim\r\nbu.\r\n"));
        QVERIFY(NamedSets::giveToGrade(home, 3, 6, setOf(mine.folder), Shipped, true, kept, problem));
        QCOMPARE(kept, QStringLiteral("Geografiya 6-sinf (oldingi)"));
        QCOMPARE(names(home), (QStringList{"Geografiya 6-sinf (oldingi)", "Tabiat hodisalari"}));
        QCOMPARE(NamedSets::list(home).front().about.subject, 3);
        QCOMPARE(fileOf(setOf(NamedSets::list(home).front().folder), krossword::SetRole::Saying), QByteArray("Mening\r\nhikmatim\r\nbu.\r\n"));

        QVERIFY(writeFile(grade + QStringLiteral("/hikmat.txt"), "Boshqa\r\n\r\n\r\n"));
        QVERIFY(NamedSets::restoreShipped(home, 3, 6, Shipped, kept, problem));
        QCOMPARE(kept, QStringLiteral("Geografiya 6-sinf (oldingi) (2)"));
        QCOMPARE(setOf(grade), setOf(NamedSets::gradeFolder(Shipped, 3, 6)));

        // Without keeping (the machine's folder) the old grade set simply goes.
        QVERIFY(writeFile(grade + QStringLiteral("/hikmat.txt"), "Boshqa\r\n\r\n\r\n"));
        QVERIFY(NamedSets::giveToGrade(home, 3, 6, setOf(mine.folder), Shipped, false, kept, problem));
        QVERIFY(kept.isEmpty());
        QCOMPARE(names(home).size(), 3);

        QVERIFY(!NamedSets::restoreShipped(home, 3, 6, home + QStringLiteral("/nowhere"), kept, problem));
        QCOMPARE(setOf(grade), setOf(mine.folder));
    }

    // "O'yinda sinash" on a named set: a play folder where its grade plays it and every other grade and the
    // sounds are the teacher's, else the shipped ones; a grade's set is tried where it is.
    void trialFolder()
    {
        QTemporaryDir teacher, cache;
        const QString home = teacher.path();
        const QString root = cache.path() + QStringLiteral("/sinash");
        QString problem;
        krossword::SetBytes own = setOf(NamedSets::gradeFolder(Shipped, 1, 5));
        own[krossword::SetRole::Saying] = "Mening\r\nhikmatim\r\nbu.\r\n";
        QVERIFY(SetWriter::replace(NamedSets::gradeFolder(home, 1, 5), own, QStringLiteral("Matematika 5-sinf"), problem));
        NamedSet mine;
        QVERIFY(NamedSets::create(home, {"Tabiat hodisalari", 3, 6, {}, {}},
                                  setOf(NamedSets::gradeFolder(Shipped, 2, 7)), mine, problem));

        QCOMPARE(TrialFolder::playFolderFor(mine.folder, root, {home, Shipped}, problem), root);
        QCOMPARE(setOf(NamedSets::gradeFolder(root, 3, 6)), setOf(mine.folder));
        QCOMPARE(setOf(NamedSets::gradeFolder(root, 1, 5)), own);
        QCOMPARE(setOf(NamedSets::gradeFolder(root, 3, 7)), setOf(NamedSets::gradeFolder(Shipped, 3, 7)));
        QCOMPARE(QDir(root + QStringLiteral("/sound")).entryList(QDir::Files),
                 QDir(Shipped + QStringLiteral("/sound")).entryList(QDir::Files));

        // Tried again after an edit: the play folder follows the set.
        QVERIFY(writeFile(mine.folder + QStringLiteral("/hikmat.txt"), "Yangi\r\nhikmat\r\nbu.\r\n"));
        QCOMPARE(TrialFolder::playFolderFor(mine.folder, root, {home, Shipped}, problem), root);
        QCOMPARE(setOf(NamedSets::gradeFolder(root, 3, 6)), setOf(mine.folder));

        QCOMPARE(TrialFolder::playFolderFor(NamedSets::gradeFolder(home, 1, 5), root, {home, Shipped}, problem), home);
        QVERIFY(TrialFolder::playFolderFor(NamedSets::libraryOf(home), root, {home, Shipped}, problem).isEmpty());
        QVERIFY2(problem.contains(QStringLiteral("bu papka ulardan emas")), qPrintable(problem));
    }

    void describeForExport_data()
    {
        QTest::addColumn<QString>("folder"); // below a teacher's folder holding savollar/3/6 and toplamlar/tabiat
        QTest::addColumn<QString>("name");   // empty: not a set to export
        QTest::addColumn<bool>("forGrade");

        QTest::newRow("a grade's set") << "savollar/3/6" << "Geografiya 6-sinf" << true;
        QTest::newRow("with a trailing slash") << "savollar/3/6/" << "Geografiya 6-sinf" << true;
        QTest::newRow("a named set") << "toplamlar/tabiat-hodisalari" << "Tabiat hodisalari" << false;
        QTest::newRow("a subject folder") << "savollar/3" << "" << false;
        QTest::newRow("a grade the game has not, holding a set") << "savollar/3/9" << "" << false;
        QTest::newRow("a grade folder not below savollar") << "boshqa/3/6" << "" << false;
        QTest::newRow("a folder that does not exist") << "savollar/2/5" << "" << false;
    }

    void describeForExport()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(bool, forGrade);
        QTemporaryDir teacher;
        const QString home = teacher.path();
        QString problem, kept;
        NamedSet made;
        const krossword::SetBytes shipped = setOf(NamedSets::gradeFolder(Shipped, 3, 6));
        QVERIFY(NamedSets::giveToGrade(home, 3, 6, shipped, Shipped, true, kept, problem));
        QVERIFY(SetWriter::replace(home + QStringLiteral("/boshqa/3/6"), shipped, QStringLiteral("boshqa"), problem));
        QVERIFY(SetWriter::replace(home + QStringLiteral("/savollar/3/9"), shipped, QStringLiteral("3/9"), problem));
        QVERIFY(NamedSets::create(home, {"Tabiat hodisalari", 3, 6, "Nodira", {}},
                                  setOf(NamedSets::gradeFolder(Shipped, 3, 6)), made, problem));

        PackedSet set;
        QCOMPARE(SetPack::fromFolder(home + QLatin1Char('/') + folder, set, problem), !name.isEmpty());
        if (name.isEmpty())
            return;
        QCOMPARE(QString::fromStdString(set.about.name), name);
        QCOMPARE(set.about.subject, 3);
        QCOMPARE(set.about.grade, 6);
        QCOMPARE(set.forGrade, forGrade);
        QVERIFY(!set.about.date.empty());
        QCOMPARE(set.files, setOf(NamedSets::gradeFolder(Shipped, 3, 6)));
    }
};

QTEST_GUILESS_MAIN(TestNamedSets)
#include "tst_namedsets.moc"
