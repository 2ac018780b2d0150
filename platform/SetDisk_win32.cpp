// Writing set folders with Win32 calls on wide-character paths. Windows cannot swap two folders in one
// step: the writer stages, marks the staged folder ready, and renames; a start after a crash finishes it.
#include "platform/SetDisk.h"

#include "platform/Win32Text.h"

#include <windows.h>

#include <algorithm>

namespace krossword::SetDisk {

namespace {

using Win32Text::widen;

[[noreturn]] void fail(const std::string& path, DWORD error)
{
    Cause cause = Cause::Other;
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        cause = Cause::DiskFull;
        break;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        cause = Cause::NoPermission;
        break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        cause = Cause::Locked;
        break;
    default:
        break;
    }
    throw DiskError(cause, path, Win32Text::reasonFor(error));
}

struct Handle {
    HANDLE handle = INVALID_HANDLE_VALUE;
    ~Handle() { if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle); }
};

} // namespace

void makeFolder(const std::string& path, const std::string&)
{
    // A new folder inherits its parent's permissions, as the old one did.
    if (!CreateDirectoryW(widen(path).c_str(), nullptr))
        fail(path, GetLastError());
}

void writeFile(const std::string& path, const std::string& bytes, const std::string&)
{
    // A new file takes its folder's permissions, as the old one did.
    Handle file{CreateFileW(widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (file.handle == INVALID_HANDLE_VALUE)
        fail(path, GetLastError());
    std::size_t written = 0;
    while (written < bytes.size()) {
        DWORD put = 0;
        const DWORD wanted = DWORD(std::min<std::size_t>(bytes.size() - written, 1u << 30));
        if (!WriteFile(file.handle, bytes.data() + written, wanted, &put, nullptr))
            fail(path, GetLastError());
        written += put;
    }
    if (!FlushFileBuffers(file.handle))
        fail(path, GetLastError());
}

void syncFolder(const std::string& path)
{
    // NTFS flushes a folder's entries through a handle to the folder; where that is refused the renames'
    // own write-through stands for it.
    Handle folder{CreateFileW(widen(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    if (folder.handle != INVALID_HANDLE_VALUE)
        FlushFileBuffers(folder.handle);
}

void moveFolder(const std::string& from, const std::string& to)
{
    if (!MoveFileExW(widen(from).c_str(), widen(to).c_str(), MOVEFILE_WRITE_THROUGH))
        fail(from, GetLastError());
}

bool exchangeFolders(const std::string&, const std::string&)
{
    return false;
}

void removeFolder(const std::string& path)
{
    const std::wstring folder = widen(path);
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name != L"." && name != L"..") {
                const std::wstring file = folder + L"\\" + name;
                SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(file.c_str());
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

} // namespace krossword::SetDisk
