// The set files on Linux: why each kind of file that cannot be read as a set file fails, in the seam's own
// terms (the screens show one error for each file they read, in tst_badfiles), and a failed write that
// leaves the old file whole.
#include "crossword/SetFiles.h"
#include "platform/FileSystem.h"

#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace krossword;
using FileSystem::ReadFailureKind;

// The seam reads to any limit its caller gives; a small one keeps the files small.
constexpr std::size_t Limit = 1000;

// Lets the enum travel in the QVariant behind addColumn and QFETCH. The macro has to stand at
// global scope, outside any namespace.
Q_DECLARE_METATYPE(ReadFailureKind)

class TestFileSystemPosix : public QObject {
    Q_OBJECT

private:
    // One folder serves the whole class: it is entered before the first test and left after the
    // last. Tests create files by full path but read them by bare name, which works only while it
    // is the working folder.
    ScratchWorkingFolder m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.enter()); }
    void cleanupTestCase() { m_dir.leave(); }

    void openErrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<ReadFailureKind>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "nowhere.txt" << ReadFailureKind::Missing << "No such file or directory";
        QTest::newRow("missing folder") << "savollar/9/9/krs1.txt" << ReadFailureKind::Missing
                                        << "No such file or directory";
        // The path runs through plain.txt, a regular file, so the system answers ENOTDIR; it
        // counts as Missing just like ENOENT.
        QTest::newRow("a file where a folder should be") << "plain.txt/krs1.txt" << ReadFailureKind::Missing
                                                         << "Not a directory";
        QTest::newRow("folder") << "folder" << ReadFailureKind::NotAFile << "Is a directory";
        QTest::newRow("FIFO") << "fifo" << ReadFailureKind::NotAFile << "Invalid argument";
        // This device never runs out of bytes, so reading it up to the limit would end as
        // TooLarge; the row asks for NotAFile instead.
        QTest::newRow("device") << "/dev/zero" << ReadFailureKind::NotAFile << "Invalid argument";
        QTest::newRow("too large") << "large.txt" << ReadFailureKind::TooLarge << "File too large";
        // The link itself exists, but opening follows it to a target that does not, hence ENOENT.
        QTest::newRow("dangling link") << "dangling" << ReadFailureKind::Missing << "No such file or directory";
        // ELOOP has no kind of its own and falls to Other.
        QTest::newRow("link to itself") << "loop" << ReadFailureKind::Other << "Too many levels of symbolic links";
    }
    void openErrors()
    {
        QFETCH(QString, name);
        QFETCH(ReadFailureKind, kind);
        QFETCH(QString, reason);
        // The folder outlives each row, so these entries are made in the first row and found again
        // in the later ones. There mkfifo and both link calls fail because the name is taken,
        // which is why their results are not checked.
        QDir(m_dir.path()).mkpath("folder");
        ::mkfifo(QFile::encodeName(m_dir.filePath("fifo")).constData(), 0600);
        QFile::link(m_dir.filePath("gone"), m_dir.filePath("dangling"));
        ::symlink("loop", QFile::encodeName(m_dir.filePath("loop")).constData());
        QVERIFY(::writeFile(m_dir.filePath("plain.txt"), "x"));
        // One byte over: 1001 against a limit of 1000, the smallest file that must be refused.
        QVERIFY(::writeFile(m_dir.filePath("large.txt"), QByteArray(Limit + 1, 'x')));

        // The call gets the name as given, yet the failure must carry the absolute path:
        // "nowhere.txt" comes back with the scratch folder in front, while "/dev/zero" stays as it
        // is.
        const QString fullPath = QDir::isAbsolutePath(name) ? name : m_dir.filePath(name);
        // A FIFO without a writer would hold a blocking open for ever: this returns at once.
        const FileSystem::FileRead read = FileSystem::readWholeFile(name.toStdString(), Limit);
        QVERIFY(!read.bytes);
        QVERIFY(read.failure);
        QCOMPARE(read.failure->kind, kind);
        QCOMPARE(QString::fromStdString(read.failure->fullPath), fullPath);
        QCOMPARE(QString::fromStdString(read.failure->reason), reason);
    }

    // The limit holds to the byte: a file of exactly the limit is read whole.
    void readsUpToTheLimit()
    {
        const QByteArray bytes(Limit, 'y');
        QVERIFY(::writeFile(m_dir.filePath("full.txt"), bytes));
        const FileSystem::FileRead read = FileSystem::readWholeFile("full.txt", Limit);
        QVERIFY(read.bytes && !read.failure);
        QCOMPARE(QByteArray::fromStdString(*read.bytes), bytes);
    }

    // Root reads every file, so the permission fault is shown here by the system's own error the open gives
    // a user without read permission; the real refusal runs where the tests do not run as root.
    void systemErrorsAsKinds_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<ReadFailureKind>("kind");
        QTest::newRow("EACCES") << EACCES << ReadFailureKind::NoPermission;
        QTest::newRow("EPERM") << EPERM << ReadFailureKind::NoPermission;
        QTest::newRow("ENOENT") << ENOENT << ReadFailureKind::Missing;
        QTest::newRow("ENOTDIR") << ENOTDIR << ReadFailureKind::Missing;
        QTest::newRow("EISDIR") << EISDIR << ReadFailureKind::NotAFile;
        QTest::newRow("EFBIG") << EFBIG << ReadFailureKind::TooLarge;
        // Stands for the codes without a kind of their own.
        QTest::newRow("EIO") << EIO << ReadFailureKind::Other;
    }
    void systemErrorsAsKinds()
    {
        QFETCH(int, error);
        QFETCH(ReadFailureKind, kind);
        QCOMPARE(FileSystem::readFailureKind(static_cast<unsigned long>(error)), kind);
    }

    void unreadableFile()
    {
        if (::geteuid() == 0)
            QSKIP("root reads every file: systemErrorsAsKinds shows EACCES");
        QVERIFY(::writeFile(m_dir.filePath("locked.txt"), "x"));
        // Leaves only the owner's write bit, so opening for reading fails with EACCES. The content
        // has to be written before this.
        QFile::setPermissions(m_dir.filePath("locked.txt"), QFileDevice::WriteOwner);
        const FileSystem::FileRead read = FileSystem::readWholeFile("locked.txt", Limit);
        QVERIFY(read.failure);
        QCOMPARE(read.failure->kind, ReadFailureKind::NoPermission);
    }

    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("disk full (file size limit)") << "limit";
        QTest::newRow("a folder where the file should be") << "folder";
        // Root may write into a read-only folder, so the fault would not occur and the row is
        // added for other users only.
        if (::geteuid() != 0)
            QTest::newRow("read-only folder") << "read-only";
    }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(QString, fault);
        // A new folder for each row, so one row's fault cannot reach the next.
        QTemporaryDir folder;
        const QByteArray old("1abc######\r\n");
        QVERIFY(writeFile(folder.filePath("krs1.txt"), old));
        // The write is aimed at krs1.txt.d, a folder that is not empty and so cannot simply be
        // removed to make room. The old file waits beside it under the name "old".
        if (fault == "folder")
            QVERIFY(QDir(folder.path()).mkpath("krs1.txt.d/keep") && QFile::rename(folder.filePath("krs1.txt"), folder.filePath("old")));
        // 21 lines of 10 characters make 210 bytes even before line ends, well over the 100 byte
        // limit set below.
        const std::vector<std::string> lines(21, "1yangi####");
        std::string path = folder.filePath("krs1.txt").toStdString();
        if (fault == "folder")
            path = folder.filePath("krs1.txt.d").toStdString();
        // Taken after the setup and just before the fault. Hidden entries are included so that a
        // leftover temporary file with a leading dot would show up too.
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        rlimit saved {};
        if (fault == "limit") {
            // Writing past the limit raises SIGXFSZ, which ends the process by default. Once it is
            // ignored, the write fails with EFBIG instead.
            std::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
            rlimit small = saved;
            // Only the soft limit is lowered; the hard one stays, so the process may raise it
            // again afterwards without privileges.
            small.rlim_cur = 100;
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        // Read and execute without write: the folder can be listed and entered, but no entry can
        // be created, renamed or removed in it.
        if (fault == "read-only")
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));

        // Stays empty if writeSetFile does not throw, and then the prefix check fails.
        QString message;
        try {
            writeSetFile(path, lines);
        } catch (const FileWriteError& error) {
            message = QString::fromLocal8Bit(error.what());
        }
        // Both faults are undone before the first check, because a failed QVERIFY returns at once
        // and would leave the limit on the whole process.
        if (fault == "limit")
            ::setrlimit(RLIMIT_FSIZE, &saved);
        // QTemporaryDir also needs the write permission back to delete its contents.
        if (fault == "read-only")
            QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY2(message.startsWith(QStringLiteral("Faylni yozib bo'lmadi: \"%1\". ").arg(QString::fromStdString(path))),
                 qPrintable(message));
        // The system's texts for EFBIG, EISDIR and EACCES, in that order.
        const QString reason = fault == "limit" ? "File too large" : fault == "folder" ? "Is a directory" : "Permission denied";
        QVERIFY2(message.endsWith(reason), qPrintable(message));
        // The same names as before: nothing was lost and no partial file was left behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        QFile kept(folder.filePath(fault == "folder" ? "old" : "krs1.txt"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old);
    }
};

// Needs only a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestFileSystemPosix)
#include "tst_filesystem_posix.moc"
