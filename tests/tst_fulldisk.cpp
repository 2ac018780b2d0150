// krossword-editor --import and --export on a file system that is really full (a small tmpfs, where this
// may mount one): nothing installed or written is said, the exit status is not 0, the grade's set and an
// exported file there before stay as they were byte for byte, no file is left empty; once there is room
// again the same import goes through.
#include "editor/sets/SetPack.h"

#include "SetFolderFiles.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Shipped = QStringLiteral(DATA_DIR);

// The shipped geography 6 set with its first clue of crossword 2 marked, as the grade's own set.
PackedSet gradeSet(const char* mark)
{
    krossword::SetBytes files = setOf(NamedSets::gradeFolder(Shipped, 3, 6));
    std::string& stage2 = *files[krossword::SetRole::Stage2];
    stage2.insert(stage2.find("\r\n", stage2.find("\r\n1.") + 2), mark);
    return {{NamedSets::gradeSetName(3, 6).toStdString(), 3, 6, {}, "2027-01-03"}, true, files};
}

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

class TestFullDisk : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_mount;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_mount = m_dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(m_mount));
        if (!run(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=256k", "tmpfs", m_mount}))
            QSKIP("no tmpfs can be mounted here (not root, or a container that forbids it)");
    }
    void cleanupTestCase()
    {
        if (!m_mount.isEmpty())
            run(QStringLiteral("umount"), {m_mount});
    }

    void importOnAFullDisk()
    {
        QString problem;
        const PackedSet first = gradeSet(" (1)");
        const PackedSet second = gradeSet(" (2)");
        QVERIFY(SetPack::write(m_dir.filePath(QStringLiteral("first.krossword")), {first}, problem));
        QVERIFY(SetPack::write(m_dir.filePath(QStringLiteral("second.krossword")), {second}, problem));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_mount);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        const auto import = [&](const QString& pack, QString& out, QString& err) {
            QProcess editor;
            editor.setProcessEnvironment(environment);
            editor.start(QStringLiteral(EDITOR_BINARY), {QStringLiteral("--import"), m_dir.filePath(pack)});
            editor.waitForFinished(60000);
            out = QString::fromUtf8(editor.readAllStandardOutput());
            err = QString::fromUtf8(editor.readAllStandardError());
            return editor.exitStatus() == QProcess::NormalExit ? editor.exitCode() : -1;
        };
        const QString grade = NamedSets::gradeFolder(m_mount + QStringLiteral("/krossword"), 3, 6);
        QString out, err;
        QCOMPARE(import(QStringLiteral("first.krossword"), out, err), 0);
        QCOMPARE(setOf(grade), first.files);

        // The disk filled to its last byte.
        QFile filler(m_mount + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();

        const int status = import(QStringLiteral("second.krossword"), out, err);
        QVERIFY2(status == 1, qPrintable(QString::number(status) + out + err));
        QVERIFY2(!out.contains(QStringLiteral("sinfga berildi")), qPrintable(out));
        QVERIFY2(err.contains(QStringLiteral("diskda joy qolmadi")) && err.contains(QStringLiteral("To'plam diskka yozilmadi")),
                 qPrintable(err));
        QCOMPARE(setOf(grade), first.files);
        QDirIterator all(m_mount + QStringLiteral("/krossword"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (all.hasNext())
            QVERIFY2(QFileInfo(all.next()).size() > 0, qPrintable(all.filePath()));

        // An export onto the full disk says so, exits 1, and the file there before stays as it was.
        const QString exported = m_mount + QStringLiteral("/toplamlar.krossword");
        {
            QVERIFY(QFile::remove(m_mount + QStringLiteral("/filler")));
            QVERIFY(SetPack::write(exported, {first}, problem));
            QFile refill(m_mount + QStringLiteral("/filler"));
            QVERIFY(refill.open(QIODevice::WriteOnly));
            while (refill.write(block) == block.size() && refill.flush()) {
            }
        }
        const QByteArray packBefore = [&] { QFile f(exported); return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(); }();
        QProcess exporter;
        exporter.setProcessEnvironment(environment);
        exporter.start(QStringLiteral(EDITOR_BINARY), {QStringLiteral("--export"), exported, QStringLiteral(DATA_DIR "/savollar/3/6"),
                                                       QStringLiteral(DATA_DIR "/savollar/1/5"), QStringLiteral(DATA_DIR "/savollar/2/7")});
        QVERIFY(exporter.waitForFinished(60000));
        QVERIFY2(exporter.exitCode() == 1, qPrintable(QString::fromUtf8(exporter.readAllStandardOutput())));
        QFile after(exported);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), packBefore);

        // Room again: the same import goes through, the grade's own set kept under a name.
        QVERIFY(QFile::remove(m_mount + QStringLiteral("/filler")));
        QCOMPARE(import(QStringLiteral("second.krossword"), out, err), 0);
        QCOMPARE(setOf(grade), second.files);
        const std::vector<NamedSet> named = NamedSets::list(m_mount + QStringLiteral("/krossword"));
        QCOMPARE(int(named.size()), 1);
        QCOMPARE(setOf(named.front().folder), first.files);
    }
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
