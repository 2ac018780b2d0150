// The set files on Linux: the file-open error for each kind of file that cannot be read as a set file (the
// screens show one such error for each file they read, in tst_badfiles), and a failed write that leaves
// the old file whole.
#include "crossword/SetFiles.h"

#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace krossword;

// Feeds loadLines names that cannot be opened as a set file and makes writeSetFile fail, checking
// the error text and what is left on disk. The open tests share one scratch folder, entered as the
// working folder for the whole run, so relative names resolve inside it. Each write test has a
// temporary folder of its own: it lists the entries, provokes one fault, lifts it again, and only
// then compares message, listing and old content.
class TestFileSystemPosix : public QObject {
    Q_OBJECT

private:
    ScratchWorkingFolder m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.enter()); }
    void cleanupTestCase() { m_dir.leave(); }

    void openErrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "nowhere.txt" << "No such file or directory";
        QTest::newRow("missing folder") << "savollar/9/9/krs1.txt" << "No such file or directory";
        QTest::newRow("folder") << "folder" << "Is a directory";
        // A plain open of a FIFO for reading waits for a writer, and /dev/zero has no end, so both
        // must be refused and not read.
        QTest::newRow("FIFO") << "fifo" << "Invalid argument";
        QTest::newRow("device") << "/dev/zero" << "Invalid argument";
        QTest::newRow("dangling link") << "dangling" << "No such file or directory";
        QTest::newRow("link to itself") << "loop" << "Too many levels of symbolic links";
    }
    void openErrors()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // The fixtures are made again for each row; from the second row on they already exist, so
        // the results are not checked.
        QDir(m_dir.path()).mkpath("folder");
        ::mkfifo(QFile::encodeName(m_dir.filePath("fifo")).constData(), 0600);
        // The target "gone" is not created, which leaves the link dangling. The other link names
        // itself, relative to its own folder.
        QFile::link(m_dir.filePath("gone"), m_dir.filePath("dangling"));
        ::symlink("loop", QFile::encodeName(m_dir.filePath("loop")).constData());

        // The error is expected to give the full path even though loadLines was handed a relative
        // name.
        const QString fullPath = QDir::isAbsolutePath(name) ? name : m_dir.filePath(name);
        try {
            loadLines(name.toStdString());
            QFAIL("no error");
        } catch (const FileOpenError& error) {
            QCOMPARE(QString::fromLocal8Bit(error.what()),
                     QStringLiteral("Cannot open file \"%1\". %2").arg(fullPath, reason));
        }
    }

    void unreadableFile()
    {
        // Permission bits do not stop root from reading, so the expected error would not come.
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        QVERIFY(::writeFile(m_dir.filePath("locked.txt"), "x"));
        QFile::setPermissions(m_dir.filePath("locked.txt"), QFileDevice::WriteOwner);
        QVERIFY_THROWS_EXCEPTION(FileOpenError, loadLines("locked.txt"));
    }


    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("disk full (file size limit)") << "limit";
        QTest::newRow("a folder where the file should be") << "folder";
        if (::geteuid() != 0)
            QTest::newRow("read-only folder") << "read-only";
    }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(QString, fault);
        QTemporaryDir folder;
        const QByteArray old("1abc######\r\n");
        QVERIFY(writeFile(folder.filePath("krs1.txt"), old));
        // The target folder holds a child, so it cannot be replaced as an empty one might be. The
        // old file moves aside to "old" and is checked there.
        if (fault == "folder")
            QVERIFY(QDir(folder.path()).mkpath("krs1.txt.d/keep") && QFile::rename(folder.filePath("krs1.txt"), folder.filePath("old")));
        // 21 lines of 10 characters make at least 210 bytes, well over the 100-byte limit set
        // below.
        const std::vector<std::string> lines(21, "1yangi####");
        std::string path = folder.filePath("krs1.txt").toStdString();
        if (fault == "folder")
            path = folder.filePath("krs1.txt.d").toStdString();
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        rlimit saved {};
        if (fault == "limit") {
            // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error
            // instead.
            std::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
            // Only the soft limit is lowered, so an ordinary process can raise it again
            // afterwards.
            rlimit small = saved;
            small.rlim_cur = 100;
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        if (fault == "read-only")
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));

        QString message;
        try {
            writeSetFile(path, lines);
        } catch (const FileWriteError& error) {
            message = QString::fromLocal8Bit(error.what());
        }
        // Limits and permissions go back before the checks, because a failed check returns at once
        // and the temporary folder must be writable to be removed.
        if (fault == "limit")
            ::setrlimit(RLIMIT_FSIZE, &saved);
        if (fault == "read-only")
            QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY2(message.startsWith(QStringLiteral("Faylni yozib bo'lmadi: \"%1\". ").arg(QString::fromStdString(path))),
                 qPrintable(message));
        const QString reason = fault == "limit" ? "File too large" : fault == "folder" ? "Is a directory" : "Permission denied";
        QVERIFY2(message.endsWith(reason), qPrintable(message));
        // Hidden entries are listed too, so a leftover temporary file would show up here.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        QFile kept(folder.filePath(fault == "folder" ? "old" : "krs1.txt"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old);
    }
};

QTEST_GUILESS_MAIN(TestFileSystemPosix)
#include "tst_filesystem_posix.moc"
