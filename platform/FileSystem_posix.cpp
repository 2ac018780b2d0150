// Whole-file reading with POSIX calls.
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

// Closes the descriptor on every way out, errors included.
struct Descriptor {
    int fd;
    ~Descriptor() { if (fd >= 0) ::close(fd); }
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

} // namespace krossword::FileSystem
