// Whole-file reading and replacing with POSIX calls.
#include "platform/FileSystem.h"

#include "crossword/SetFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace krossword::FileSystem {

namespace {

[[noreturn]] void failToOpen(const std::string& path, int error)
{
    throw fileOpenError(fullPath(path), std::strerror(error));
}

[[noreturn]] void failToWrite(const std::string& path, int error)
{
    throw fileWriteError(path, std::strerror(error));
}

// Closes the descriptor on every way out, errors included.
struct Descriptor {
    int fd;
    ~Descriptor() { if (fd >= 0) ::close(fd); }
};

// The temporary file, removed again unless it was renamed into place.
struct TemporaryFile {
    std::string path;
    Descriptor file{-1};
    bool kept = false;
    ~TemporaryFile()
    {
        if (!kept && !path.empty())
            ::unlink(path.c_str());
    }
};

} // namespace

std::string fullPath(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    return ec ? path : full.string();
}

std::string readRegularFile(const std::string& path)
{
    // O_NONBLOCK: a FIFO in place of a set file must not hang the game while it waits for a writer.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0)
        failToOpen(path, errno);

    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        failToOpen(path, errno);
    if (S_ISDIR(info.st_mode))
        failToOpen(path, EISDIR);
    // Devices, FIFOs and sockets never end or may block: only a regular file is a set file.
    if (!S_ISREG(info.st_mode))
        failToOpen(path, EINVAL);

    std::string text;
    text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    for (;;) {
        if (filled == text.size())
            text.resize(text.size() + 4096); // the file may have grown since fstat
        const ssize_t got = ::read(file.fd, text.data() + filled, text.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            failToOpen(path, errno);
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    text.resize(filled);
    return text;
}

void replaceFile(const std::string& path, const std::string& bytes)
{
    const std::filesystem::path target(path);
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");

    TemporaryFile temporary;
    std::string pattern = (std::filesystem::path(folder) / ("." + target.filename().string() + ".XXXXXX")).string();
    temporary.file.fd = ::mkstemp(pattern.data());
    if (temporary.file.fd < 0)
        failToWrite(path, errno);
    temporary.path = pattern;

    // The new file gets the old one's permissions; a new file the ones the user's umask allows.
    struct stat old {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(temporary.file.fd, mode) != 0)
        failToWrite(path, errno);

    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(temporary.file.fd, bytes.data() + written, bytes.size() - written);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            failToWrite(path, errno);
        }
        written += static_cast<std::size_t>(put);
    }
    if (::fsync(temporary.file.fd) != 0)
        failToWrite(path, errno);
    const int fd = temporary.file.fd;
    temporary.file.fd = -1;
    if (::close(fd) != 0)
        failToWrite(path, errno);
    if (::rename(temporary.path.c_str(), path.c_str()) != 0)
        failToWrite(path, errno);
    temporary.kept = true;

    // The rename itself reaches the disk once the folder is flushed.
    Descriptor directory{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (directory.fd >= 0)
        ::fsync(directory.fd);
}

} // namespace krossword::FileSystem
