// The write calls as the linker's --wrap hands them here: each counts as a step while armed, and the
// armed step fails (or kills the process) instead of reaching the system; and one file refused to readers.
#include "DiskFaults.h"

#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
int __real_mkdir(const char* path, mode_t mode);
int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int fd, const void* bytes, size_t size);
int __real_fsync(int fd);
int __real_close(int fd);
int __real_rename(const char* from, const char* to);
int __real_renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags);
int __real_chmod(const char* path, mode_t mode);
int __real_fchmod(int fd, mode_t mode);
}

namespace {

int g_armedAt = 0;
int g_steps = 0;
bool g_hit = false;
DiskFaults::Fault g_fault = DiskFaults::Fault::Fail;
int g_error = ENOSPC;
bool g_exchange = true;
std::string g_refused;
int g_refusedError = EACCES;
// The files the writer created: only their writes and closes are steps.
std::set<int> g_created;

// True where this step is the armed one and fails; a kill does not come back.
bool faultHere()
{
    if (g_armedAt == 0 || g_hit)
        return false;
    if (++g_steps < g_armedAt)
        return false;
    g_hit = true;
    if (g_fault == DiskFaults::Fault::Kill)
        std::raise(SIGKILL);
    errno = g_error;
    return true;
}

} // namespace

namespace DiskFaults {

void arm(int n, Fault fault, int error)
{
    g_armedAt = n;
    g_steps = 0;
    g_hit = false;
    g_fault = fault;
    g_error = error;
}

void disarm()
{
    g_armedAt = 0;
}

bool hit()
{
    return g_hit;
}

void refuseReading(const std::string& path, int error)
{
    g_refused = path;
    g_refusedError = error;
}

void allowExchange(bool allowed)
{
    g_exchange = allowed;
}

} // namespace DiskFaults

extern "C" {

int __wrap_mkdir(const char* path, mode_t mode)
{
    return faultHere() ? -1 : __real_mkdir(path, mode);
}

int __wrap_open(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if (flags & O_CREAT) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
        if (faultHere())
            return -1;
    } else if (!g_refused.empty() && g_refused == path) {
        errno = g_refusedError;
        return -1;
    }
    const int fd = __real_open(path, flags, mode);
    if (fd >= 0 && (flags & O_CREAT))
        g_created.insert(fd);
    return fd;
}

ssize_t __wrap_write(int fd, const void* bytes, size_t size)
{
    return g_created.count(fd) && faultHere() ? -1 : __real_write(fd, bytes, size);
}

int __wrap_fsync(int fd)
{
    return faultHere() ? -1 : __real_fsync(fd);
}

int __wrap_close(int fd)
{
    if (!g_created.erase(fd))
        return __real_close(fd);
    // A failed close still closes the descriptor, as the system's does.
    const bool failed = faultHere();
    const int closed = __real_close(fd);
    if (failed) {
        errno = g_error;
        return -1;
    }
    return closed;
}

int __wrap_rename(const char* from, const char* to)
{
    return faultHere() ? -1 : __real_rename(from, to);
}

int __wrap_renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    if ((flags & RENAME_EXCHANGE) && !g_exchange) {
        errno = EINVAL;
        return -1;
    }
    return faultHere() ? -1 : __real_renameat2(fromFolder, from, toFolder, to, flags);
}

int __wrap_chmod(const char* path, mode_t mode)
{
    return faultHere() ? -1 : __real_chmod(path, mode);
}

int __wrap_fchmod(int fd, mode_t mode)
{
    return faultHere() ? -1 : __real_fchmod(fd, mode);
}

} // extern "C"
