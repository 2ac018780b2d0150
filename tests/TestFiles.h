// What the tests share for files: a scoped working directory, and writing a file whole.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#endif

// Enters a folder for its lifetime; the folder before comes back however the test ends.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const QString& path) : m_previous(QDir::currentPath()), m_entered(QDir::setCurrent(path)) {}
    ~WorkingDirectory() { QDir::setCurrent(m_previous); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

    bool entered() const { return m_entered; }

private:
    QString m_previous;
    bool m_entered;
};

// Writes the bytes to the file, making its folder first. False when either cannot be done.
inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The system's own words for a file that is not there, as the set files' open errors end.
inline QString fileNotFoundReason()
{
#ifdef Q_OS_WIN
    wchar_t text[512] = {};
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        ERROR_FILE_NOT_FOUND, 0, text, 512, nullptr);
    return QString::fromWCharArray(text, int(length)).trimmed();
#else
    return QString::fromLocal8Bit(std::strerror(ENOENT));
#endif
}
