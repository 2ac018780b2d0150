// Whole-file reading and replacing with POSIX calls.
#include "platform/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace krossword::FileSystem {

namespace {

FileRead failed(const std::string& path, int error, ReadFailureKind kind)
{
    return {std::nullopt, ReadFailure{kind, fullPath(path), std::strerror(error)}};
}

FileRead failed(const std::string& path, int error)
{
    return failed(path, error, readFailureKind(static_cast<unsigned long>(error)));
}

[[noreturn]] void failToWrite(const std::string& path, int error)
{
    throw WriteFailure(path, std::strerror(error));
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

ReadFailureKind readFailureKind(unsigned long systemError)
{
    switch (static_cast<int>(systemError)) {
    case ENOENT:
    case ENOTDIR:
        return ReadFailureKind::Missing;
    case EACCES:
    case EPERM:
        return ReadFailureKind::NoPermission;
    case EISDIR:
        return ReadFailureKind::NotAFile;
    case EFBIG:
        return ReadFailureKind::TooLarge;
    default:
        return ReadFailureKind::Other;
    }
}

std::string fullPath(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    return ec ? path : full.string();
}

FileRead readWholeFile(const std::string& path, std::size_t maxBytes)
{
    // O_NONBLOCK: a FIFO in place of a set file must not hang the game while it waits for a writer.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0)
        return failed(path, errno);

    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return failed(path, errno);
    if (S_ISDIR(info.st_mode))
        return failed(path, EISDIR);
    // Devices, FIFOs and sockets never end or may block: only a regular file is a set file.
    if (!S_ISREG(info.st_mode))
        return failed(path, EINVAL, ReadFailureKind::NotAFile);
    if (static_cast<std::size_t>(info.st_size) > maxBytes)
        return failed(path, EFBIG, ReadFailureKind::TooLarge);

    // Reading on past the size fstat gave tells a file that grew past the limit since.
    const std::size_t limit = maxBytes + 1;
    std::string text(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == text.size()) {
            if (text.size() >= limit)
                break;
            text.resize(std::min(limit, text.size() + 4096));
        }
        const ssize_t got = ::read(file.fd, text.data() + filled, text.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failed(path, errno);
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes)
        return failed(path, EFBIG, ReadFailureKind::TooLarge);
    text.resize(filled);
    return {std::move(text), std::nullopt};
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
