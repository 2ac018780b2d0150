// The set files on Windows: folders named in any script, the names Windows keeps for devices, a folder in
// place of a file, a file another program holds.
#include "crossword/PlayFolder.h"
#include "crossword/PuzzleSet.h"
#include "crossword/SetFiles.h"
#include "platform/FileSystem.h"

#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <windows.h>

using namespace krossword;
using FileSystem::ReadFailureKind;

Q_DECLARE_METATYPE(ReadFailureKind)

namespace {

LineBuffer linesOf(const QString& path)
{
    const FileSystem::FileRead read = FileSystem::readWholeFile(path.toStdString(), MaxSetFileBytes);
    return LineBuffer(read.bytes.value_or(std::string()));
}

QString systemText(DWORD error)
{
    wchar_t text[512] = {};
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                                        0, text, 512, nullptr);
    return QString::fromWCharArray(text, int(length)).trimmed();
}

} // namespace

class TestFileSystemWin32 : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // A teacher's folder in Uzbek Latin with its own letters, or in Cyrillic.
    void readsInAnyScript_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("Cyrillic") << QStringLiteral("Учитель");
        QTest::newRow("Uzbek Latin with oʻ") << QStringLiteral("Oʻqituvchi");
        QTest::newRow("spaces and a dot") << QStringLiteral("Mening to'plamlarim v.2");
    }
    void readsInAnyScript()
    {
        QFETCH(QString, folder);
        const QString path = m_dir.filePath(folder + "/savollar/1/5/krs1.txt");
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        const std::vector<std::string> lines{"1abc######", "Qo'shish \xE2" "belgisi"};
        QVERIFY(writeFile(path, QByteArray::fromStdString(lines[0] + "\r\n" + lines[1] + "\r\n")));
        const LineBuffer read = linesOf(path);
        QCOMPARE(read.line(0), lines[0]);
        QCOMPARE(read.line(1), lines[1]);
        QCOMPARE(entries(QFileInfo(path).path()), QStringList{"krs1.txt"});
        // The game finds it there when it looks for a grade's set.
        QVERIFY(regularFileExists(path.toStdString()));
    }

    void openErrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("kind"); // -1: any
        QTest::newRow("missing file") << "nowhere.txt" << true << int(ERROR_FILE_NOT_FOUND)
                                      << int(ReadFailureKind::Missing);
        QTest::newRow("missing folder") << "savollar/9/9/krs1.txt" << true << int(ERROR_PATH_NOT_FOUND)
                                        << int(ReadFailureKind::Missing);
        QTest::newRow("folder") << "folder" << true << int(ERROR_ACCESS_DENIED) << int(ReadFailureKind::NotAFile);
        // Windows opens these devices in every folder (or, without a console, refuses CON): none of them is
        // a set file, whatever the reason given.
        QTest::newRow("CON") << "CON" << false << -1 << -1;
        QTest::newRow("NUL in a set folder") << "savollar/1/5/NUL" << false << int(ERROR_INVALID_PARAMETER)
                                             << int(ReadFailureKind::NotAFile);
        QTest::newRow("nul.txt") << "nul.txt" << false << int(ERROR_INVALID_PARAMETER) << int(ReadFailureKind::NotAFile);
    }
    void openErrors()
    {
        QFETCH(QString, name);
        QFETCH(bool, relative);
        QFETCH(int, error);
        QFETCH(int, kind);
        QVERIFY(QDir(m_dir.path()).mkpath("folder"));
        QVERIFY(QDir(m_dir.path()).mkpath("savollar/1/5"));
        const WorkingDirectory inside(m_dir.path());
        QVERIFY(inside.entered());
        const FileSystem::FileRead read = FileSystem::readWholeFile(name.toStdString(), MaxSetFileBytes);
        QVERIFY(!read.bytes && read.failure);
        if (error >= 0)
            QCOMPARE(QString::fromStdString(read.failure->reason), systemText(DWORD(error)));
        if (kind >= 0)
            QCOMPARE(read.failure->kind, ReadFailureKind(kind));
        // The full path, as Windows writes it, for files of the folder; devices keep their own names.
        if (relative)
            QCOMPARE(QString::fromStdString(read.failure->fullPath), QDir::toNativeSeparators(m_dir.filePath(name)));
    }

    // An office program, an antivirus or a sync client holding the file open without sharing. A lock on the
    // file's bytes gives ERROR_LOCK_VIOLATION on Windows, which Wine does not raise for a read: that code's
    // kind is pinned below.
    void lockedFile()
    {
        const QString path = m_dir.filePath("held/krs1.txt");
        QVERIFY(writeFile(path, "1abc######\r\n"));
        const HANDLE held = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                                        0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        const FileSystem::FileRead read = FileSystem::readWholeFile(path.toStdString(), MaxSetFileBytes);
        const SetFileRead set = readSetFile(m_dir.filePath("held").toStdString(), SetRole::Stage1);
        CloseHandle(held);
        QVERIFY(!read.bytes && read.failure);
        QCOMPARE(read.failure->kind, ReadFailureKind::Locked);
        QVERIFY(set.fault);
        QCOMPARE(set.fault->fault, ReadFault::Locked);
    }

    void systemErrorsAsKinds()
    {
        QCOMPARE(FileSystem::readFailureKind(ERROR_SHARING_VIOLATION), ReadFailureKind::Locked);
        QCOMPARE(FileSystem::readFailureKind(ERROR_LOCK_VIOLATION), ReadFailureKind::Locked);
        QCOMPARE(FileSystem::readFailureKind(ERROR_ACCESS_DENIED), ReadFailureKind::NoPermission);
        QCOMPARE(FileSystem::readFailureKind(ERROR_FILE_NOT_FOUND), ReadFailureKind::Missing);
        QCOMPARE(FileSystem::readFailureKind(ERROR_PATH_NOT_FOUND), ReadFailureKind::Missing);
        QCOMPARE(FileSystem::readFailureKind(ERROR_FILE_TOO_LARGE), ReadFailureKind::TooLarge);
    }
};

QTEST_GUILESS_MAIN(TestFileSystemWin32)
#include "tst_filesystem_win32.moc"
