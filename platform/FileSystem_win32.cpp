// Whole-file reading with Win32 calls on wide-character paths, so that a folder named in any
// script (C:\Users\Учитель\...) works; the paths the program hands in are UTF-8.
#include "platform/FileSystem.h"

#include "platform/Win32Text.h"

#include <windows.h>

#include <algorithm>
#include <string>

namespace krossword::FileSystem {

namespace {

using Win32Text::narrow;
using Win32Text::reasonFor;
using Win32Text::widen;

std::wstring fullPath(const std::wstring& path)
{
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return path;
    std::wstring full(size, L'\0');
    const DWORD written = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    full.resize(written);
    return full;
}

FileRead failed(const std::wstring& path, DWORD error, ReadFailureKind kind)
{
    return {std::nullopt, ReadFailure{kind, narrow(fullPath(path)), reasonFor(error)}};
}

FileRead failed(const std::wstring& path, DWORD error)
{
    return failed(path, error, readFailureKind(error));
}

// Closes the handle on every way out, errors included.
struct Handle {
    HANDLE handle = INVALID_HANDLE_VALUE;
    ~Handle() { close(); }
    void close()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
        handle = INVALID_HANDLE_VALUE;
    }
};

} // namespace

std::string fullPath(const std::string& path)
{
    return narrow(fullPath(widen(path)));
}

ReadFailureKind readFailureKind(unsigned long systemError)
{
    switch (systemError) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ReadFailureKind::Missing;
    case ERROR_ACCESS_DENIED:
        return ReadFailureKind::NoPermission;
    // An office program, an antivirus or a sync client that holds the file.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return ReadFailureKind::Locked;
    case ERROR_FILE_TOO_LARGE:
        return ReadFailureKind::TooLarge;
    default:
        return ReadFailureKind::Other;
    }
}

FileRead readWholeFile(const std::string& path, std::size_t maxBytes)
{
    const std::wstring wide = widen(path);
    Handle file{CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (file.handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // A folder cannot be opened this way at all: Windows says access is denied.
        const DWORD attributes = GetFileAttributesW(wide.c_str());
        if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES
            && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return failed(wide, error, ReadFailureKind::NotAFile);
        return failed(wide, error);
    }
    // A device (CON, NUL, COM1 ... in any folder) or a pipe never ends or may block: only a file on a disk
    // is a set file.
    if (GetFileType(file.handle) != FILE_TYPE_DISK)
        return failed(wide, ERROR_INVALID_PARAMETER, ReadFailureKind::NotAFile);

    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.handle, &size))
        return failed(wide, GetLastError());
    if (static_cast<unsigned long long>(size.QuadPart) > maxBytes)
        return failed(wide, ERROR_FILE_TOO_LARGE, ReadFailureKind::TooLarge);

    // Reading on past the size given tells a file that grew past the limit since.
    const std::size_t limit = maxBytes + 1;
    std::string text(static_cast<std::size_t>(size.QuadPart) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == text.size()) {
            if (text.size() >= limit)
                break;
            text.resize(std::min(limit, text.size() + 4096));
        }
        DWORD got = 0;
        const DWORD wanted = DWORD(std::min<std::size_t>(text.size() - filled, 1u << 30));
        if (!ReadFile(file.handle, text.data() + filled, wanted, &got, nullptr))
            return failed(wide, GetLastError());
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxBytes)
        return failed(wide, ERROR_FILE_TOO_LARGE, ReadFailureKind::TooLarge);
    text.resize(filled);
    return {std::move(text), std::nullopt};
}

} // namespace krossword::FileSystem
