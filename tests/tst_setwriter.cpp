// The one writer of sets, cut short at every step of every write the editor makes: a full disk at the
// n-th write step leaves every set as it was, byte for byte, and says so naming the set; a kill at the n-th
// step leaves the old set or the new one, whole, and the next start leaves no staging folder and loses no
// set. Faults come through the linker's --wrap of the write calls (DiskFaults).
#include "DiskFaults.h"
#include "WriterOps.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace WriterOps;

namespace {

// The tree a write leaves when nothing stops it, from a fresh teacher's folder.
Tree finished(const QString& op)
{
    QTemporaryDir scratch;
    QString problem, setName;
    if (!prepareHome(scratch.path()) || !run(op, scratch.path(), problem, setName))
        qWarning("%s failed without a fault: %s", qPrintable(op), qPrintable(problem));
    return treeOf(scratch.path());
}

QString shown(const Tree& tree)
{
    QStringList paths;
    for (const auto& [path, bytes] : tree)
        paths << path + QStringLiteral(" (%1)").arg(bytes.size());
    return paths.join(QLatin1Char('\n'));
}

void writes()
{
    QTest::addColumn<QString>("op");
    for (const char* op : {"save", "save as", "install", "give", "restore", "rename", "remove"})
        QTest::newRow(op) << QString::fromLatin1(op);
}

} // namespace

class TestSetWriter : public QObject {
    Q_OBJECT

private slots:
    void fullDiskAtEveryStep_data() { writes(); }
    void fullDiskAtEveryStep()
    {
        QFETCH(QString, op);
        const Tree done = finished(op);
        const QStringList onTheWay = madeOnTheWay(op);
        int failures = 0;
        for (int n = 1;; ++n) {
            QTemporaryDir scratch;
            const QString home = scratch.path();
            QVERIFY(prepareHome(home));
            const Tree before = treeOf(home);
            QString problem, setName;
            DiskFaults::arm(n);
            const bool saved = run(op, home, problem, setName);
            DiskFaults::disarm();
            const bool hit = DiskFaults::hit();
            const Tree after = treeOf(home);
            if (saved) {
                // Past the point where the new set is in place, a failure to tidy up is no failure.
                QVERIFY2(after == done, qPrintable(QStringLiteral("step %1:\n%2").arg(n).arg(shown(after))));
                QVERIFY(problem.isEmpty());
            } else {
                ++failures;
                QVERIFY2(hit, qPrintable(problem));
                QVERIFY2(without(after, onTheWay) == without(before, onTheWay),
                         qPrintable(QStringLiteral("step %1:\n%2").arg(n).arg(shown(after))));
                // A set made before the step that failed is there whole, as the write without a fault made it.
                for (const QString& folder : onTheWay)
                    if (after.count(folder + QLatin1Char('/')))
                        QCOMPARE(only(after, {folder}), only(done, {folder}));
                // It names the set it was writing: the one asked for, or the grade's set it was keeping. A set
                // that was on the disk is unchanged; a new one (here named with a number, or as the kept
                // grade set) was not written at all.
                static const QRegularExpression said(QStringLiteral("^\"([^\"]+)\" to'plamini (yozib|o'chirib) bo'lmadi: "
                                                                    "diskda joy qolmadi\\.\n([^\n]+)\\."));
                const QRegularExpressionMatch match = said.match(problem);
                QVERIFY2(match.hasMatch(), qPrintable(problem));
                QVERIFY2(match.captured(1).startsWith(setName) || match.captured(1).startsWith(QStringLiteral("Geografiya 6-sinf")),
                         qPrintable(problem));
                const bool newSet = match.captured(1).endsWith(QStringLiteral(" (2)")) || match.captured(1).endsWith(QStringLiteral("(oldingi)"));
                QCOMPARE(match.captured(3), newSet ? QStringLiteral("To'plam diskka yozilmadi") : QStringLiteral("Diskdagi to'plam o'zgarmadi"));
            }
            // The next start finds nothing to finish.
            NamedSets::recover(home);
            QCOMPARE(treeOf(home), after);
            if (!hit)
                break;
        }
        QVERIFY(failures > 0);
    }

    void killedAtEveryStep_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<bool>("exchange");
        for (const bool exchange : {true, false})
            for (const char* op : {"save", "save as", "install", "give", "rename", "remove"})
                QTest::addRow("%s, %s", op, exchange ? "folders swapped" : "old set moved aside") << QString::fromLatin1(op) << exchange;
    }
    void killedAtEveryStep()
    {
        QFETCH(QString, op);
        QFETCH(bool, exchange);
        const Tree done = finished(op);
        const QStringList onTheWay = madeOnTheWay(op);
        int kills = 0;
        for (int n = 1;; ++n) {
            QTemporaryDir scratch;
            const QString home = scratch.path();
            QVERIFY(prepareHome(home));
            const Tree before = treeOf(home);
            QProcess child;
            child.start(QStringLiteral(CHILD_BINARY), {op, home, QString::number(n), exchange ? "1" : "0"});
            QVERIFY(child.waitForFinished(30000));
            if (child.exitStatus() == QProcess::NormalExit) {
                QCOMPARE(child.exitCode(), 0);
                QCOMPARE(treeOf(home), done);
                break;
            }
            ++kills;
            const Tree left = treeOf(home);
            const auto oldOrNew = [&](const Tree& tree) {
                const Tree settled = without(tree, onTheWay);
                return settled == without(before, onTheWay) || settled == without(done, onTheWay);
            };
            // Folders swapped in one step: no moment without the old set or the new one in its place.
            if (exchange) {
                Tree placed;
                for (const auto& [path, bytes] : left)
                    if (!path.startsWith(QLatin1Char('.')) && !path.contains(QStringLiteral("/.")))
                        placed[path] = bytes;
                QVERIFY2(oldOrNew(placed), qPrintable(QStringLiteral("killed at step %1:\n%2").arg(n).arg(shown(left))));
            }
            NamedSets::recover(home);
            const Tree recovered = treeOf(home);
            QVERIFY2(stagingLeft(recovered).isEmpty(), qPrintable(stagingLeft(recovered).join('\n')));
            QVERIFY2(oldOrNew(recovered), qPrintable(QStringLiteral("killed at step %1, recovered:\n%2").arg(n).arg(shown(recovered))));
            for (const QString& folder : onTheWay)
                if (recovered.count(folder + QLatin1Char('/')))
                    QCOMPARE(only(recovered, {folder}), only(done, {folder}));
        }
        QVERIFY(kills > 0);
    }

    // The old folder's other files come into the new one; a folder inside it keeps the set from being
    // replaced at all.
    void otherFilesOfTheFolderStay()
    {
        QTemporaryDir scratch;
        const QString home = scratch.path();
        QVERIFY(prepareHome(home));
        QVERIFY(writeFile(gradeFolder(home) + QStringLiteral("/eslatma.odt"), "teacher's notes"));
        QString problem, setName;
        QVERIFY2(run(QStringLiteral("save"), home, problem, setName), qPrintable(problem));
        QCOMPARE(treeOf(home).at(QStringLiteral("savollar/3/6/eslatma.odt")), QByteArray("teacher's notes"));

        QVERIFY(QDir().mkpath(gradeFolder(home) + QStringLiteral("/rasmlar")));
        const Tree before = treeOf(home);
        QVERIFY(!run(QStringLiteral("save"), home, problem, setName));
        QVERIFY2(problem.contains(QStringLiteral("rasmlar")) && problem.contains(QStringLiteral("to'plamdan boshqa narsa bor")), qPrintable(problem));
        QCOMPARE(treeOf(home), before);
    }

    // A set folder that is a link (to a USB stick, say): a save writes where it leads and the link stays; a
    // removal removes the link and leaves where it led.
    void linkedSetFolder()
    {
        QTemporaryDir scratch, elsewhere;
        const QString home = scratch.path();
        QVERIFY(prepareHome(home));
        const QString real = elsewhere.filePath(QStringLiteral("tabiat"));
        QVERIFY(QDir().rename(namedFolder(home), real));
        QVERIFY(QFile::link(real, namedFolder(home)));
        QString problem, setName;
        QVERIFY2(run(QStringLiteral("rename"), home, problem, setName), qPrintable(problem));
        QVERIFY(QFileInfo(namedFolder(home)).isSymLink());
        QVERIFY(treeOf(elsewhere.path()).at(QStringLiteral("tabiat/toplam.json")).contains("Tabiat yangi"));
        QVERIFY(stagingLeft(treeOf(home)).isEmpty() && stagingLeft(treeOf(elsewhere.path())).isEmpty());
        const Tree there = treeOf(elsewhere.path());
        QVERIFY2(run(QStringLiteral("remove"), home, problem, setName), qPrintable(problem));
        QVERIFY(!QFileInfo::exists(namedFolder(home)) && !QFileInfo(namedFolder(home)).isSymLink());
        QCOMPARE(treeOf(elsewhere.path()), there);
    }

    // A file of the grade's set that cannot be read is never written over by a set given to the grade.
    void unreadableGradeSetIsKept_data()
    {
        QTest::addColumn<QString>("op");
        for (const char* op : {"install", "give", "restore"})
            QTest::newRow(op) << QString::fromLatin1(op);
    }
    void unreadableGradeSetIsKept()
    {
        QFETCH(QString, op);
        QTemporaryDir scratch;
        const QString home = scratch.path();
        QVERIFY(prepareHome(home));
        const Tree before = treeOf(home);
        DiskFaults::refuseReading(QDir::cleanPath(gradeFolder(home) + QStringLiteral("/krs2.txt")).toStdString(), EACCES);
        QString problem, setName;
        const bool done = run(op, home, problem, setName);
        DiskFaults::refuseReading({});
        QVERIFY(!done);
        QVERIFY2(problem.contains(QStringLiteral("krs2.txt faylini o'qishga ruxsat yo'q")), qPrintable(problem));
        // An install makes its named set first: only the grade's set is refused.
        QCOMPARE(without(treeOf(home), madeOnTheWay(op)), without(before, madeOnTheWay(op)));
    }

    // Another writer beside the same sets (another window, another editor): a write waits for it and, where
    // it does not finish, changes nothing and says so; a starting editor's recovery leaves its staged set.
    void anotherWriterAtWork()
    {
        QTemporaryDir scratch;
        const QString home = scratch.path();
        QVERIFY(prepareHome(home));
        const QString beside = QFileInfo(gradeFolder(home)).absolutePath() + QStringLiteral("/.6.yangi-0123abcd");
        QVERIFY(writeFile(beside + QStringLiteral("/krs1.txt"), "1yarim####\r\n"));
        const Tree before = treeOf(home);
        QProcess other;
        other.start(QStringLiteral(CHILD_BINARY), {QStringLiteral("hold"), QFileInfo(gradeFolder(home)).absolutePath(), "0", "1"});
        QVERIFY(other.waitForReadyRead(10000));
        NamedSets::recover(home);
        QVERIFY(QFileInfo::exists(beside));
        QString problem, setName;
        QVERIFY(!run(QStringLiteral("save"), home, problem, setName));
        QVERIFY2(problem.contains(QStringLiteral("boshqa oyna yoki dastur hozir shu yerga yozmoqda")), qPrintable(problem));
        other.kill();
        other.waitForFinished();
        // The other one gone without finishing: what it left is a crash's, and the write goes through.
        NamedSets::recover(home);
        QVERIFY(!QFileInfo::exists(beside));
        Tree left = before;
        std::erase_if(left, [](const auto& entry) { return entry.first.startsWith(QStringLiteral("savollar/3/.6.yangi-")); });
        QCOMPARE(treeOf(home), left);
        QVERIFY2(run(QStringLiteral("save"), home, problem, setName), qPrintable(problem));
    }

    // What a start finds beside the sets: a staged set whole and marked ready goes into an empty place and
    // nowhere else; one still being written goes; an old set moved aside comes back to an empty place.
    void recoveryKeepsTheOnlyCopy_data()
    {
        QTest::addColumn<QString>("left");   // the folder beside the grade's set, by kind
        QTest::addColumn<bool>("placeEmpty");
        QTest::addColumn<bool>("placed");    // the left folder's set ends in the place
        QTest::newRow("ready, place empty") << "tayyor" << true << true;
        QTest::newRow("ready, place taken") << "tayyor" << false << false;
        QTest::newRow("being written, place empty") << "yangi" << true << false;
        QTest::newRow("moved aside, place empty") << "eski" << true << true;
        QTest::newRow("moved aside, place taken") << "eski" << false << false;
        QTest::newRow("being removed") << "ochirilgan" << true << false;
    }
    void recoveryKeepsTheOnlyCopy()
    {
        QFETCH(QString, left);
        QFETCH(bool, placeEmpty);
        QFETCH(bool, placed);
        QTemporaryDir scratch;
        const QString home = scratch.path();
        QVERIFY(prepareHome(home));
        const krossword::SetBytes other = setOf(NamedSets::gradeFolder(Shipped, 1, 5));
        const QString beside = QFileInfo(gradeFolder(home)).absolutePath() + QStringLiteral("/.6.%1-0123abcd").arg(left);
        QVERIFY(putSet(beside, other));
        const krossword::SetBytes inPlace = setOf(gradeFolder(home));
        if (placeEmpty)
            QVERIFY(QDir(gradeFolder(home)).removeRecursively());
        NamedSets::recover(home);
        QVERIFY(!QFileInfo::exists(beside));
        if (placed)
            QCOMPARE(setOf(gradeFolder(home)), other);
        else if (placeEmpty)
            QVERIFY(!QFileInfo::exists(gradeFolder(home)));
        else
            QCOMPARE(setOf(gradeFolder(home)), inPlace);
        QVERIFY(NamedSets::list(home).size() == 1);
    }
};

QTEST_GUILESS_MAIN(TestSetWriter)
#include "tst_setwriter.moc"
