// Writing set folders with POSIX calls; on Linux two folders swap names in one step (renameat2).
#include "platform/SetDisk.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace krossword::SetDisk {

namespace {

[[noreturn]] void fail(const std::string& path, int error)
{
    Cause cause = Cause::Other;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        cause = Cause::DiskFull;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        cause = Cause::NoPermission;
        break;
    case EBUSY:
    case ETXTBSY:
        cause = Cause::Locked;
        break;
    default:
        break;
    }
    throw DiskError(cause, path, std::strerror(error));
}

// Closes the descriptor on every way out, errors included.
struct Descriptor {
    int fd;
    ~Descriptor() { if (fd >= 0) ::close(fd); }
};

void syncDescriptor(const std::string& path, int fd)
{
    while (::fsync(fd) != 0)
        if (errno != EINTR)
            fail(path, errno);
}

} // namespace

void makeFolder(const std::string& path, const std::string& likeFolder)
{
    struct stat like {};
    const bool copyMode = !likeFolder.empty() && ::stat(likeFolder.c_str(), &like) == 0 && S_ISDIR(like.st_mode);
    if (::mkdir(path.c_str(), 0777) != 0)
        fail(path, errno);
    // The new folder takes the old one's place: who may read and write it stays as it was.
    if (copyMode && ::chmod(path.c_str(), like.st_mode & 07777) != 0)
        fail(path, errno);
}

void writeFile(const std::string& path, const std::string& bytes, const std::string& likeFile)
{
    Descriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666)};
    if (file.fd < 0)
        fail(path, errno);
    struct stat like {};
    if (!likeFile.empty() && ::stat(likeFile.c_str(), &like) == 0 && ::fchmod(file.fd, like.st_mode & 07777) != 0)
        fail(path, errno);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(file.fd, bytes.data() + written, bytes.size() - written);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            fail(path, errno);
        }
        written += static_cast<std::size_t>(put);
    }
    syncDescriptor(path, file.fd);
    const int fd = file.fd;
    file.fd = -1;
    // A file system over a network may report a failed write only here.
    if (::close(fd) != 0)
        fail(path, errno);
}

void syncFolder(const std::string& path)
{
    Descriptor folder{::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0)};
    if (folder.fd < 0)
        fail(path, errno);
    // Some file systems cannot flush a folder; their renames are as durable as they can make them.
    if (::fsync(folder.fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        fail(path, errno);
}

void moveFolder(const std::string& from, const std::string& to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return;
    if (errno != EINVAL && errno != ENOSYS)
        fail(from, errno);
#endif
    // rename() would replace an empty folder at to: what is there is looked at first.
    struct stat there {};
    if (::lstat(to.c_str(), &there) == 0)
        fail(to, EEXIST);
    if (::rename(from.c_str(), to.c_str()) != 0)
        fail(from, errno);
}

bool exchangeFolders(const std::string& a, const std::string& b)
{
#ifdef RENAME_EXCHANGE
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0)
        return true;
    if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)
        return false;
    fail(b, errno);
#else
    (void)a;
    (void)b;
    return false;
#endif
}

void removeFolder(const std::string& path)
{
    if (DIR* folder = ::opendir(path.c_str())) {
        while (const dirent* entry = ::readdir(folder)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                ::unlink((path + '/' + name).c_str());
        }
        ::closedir(folder);
    }
    ::rmdir(path.c_str());
}

} // namespace krossword::SetDisk
