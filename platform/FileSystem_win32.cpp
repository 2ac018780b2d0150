// Whole-file reading and replacing with Win32 calls on wide-character paths, so that a folder named in any
// script (C:\Users\Учитель\...) works; the paths the program hands in are UTF-8.
#include "platform/FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>

namespace krossword::FileSystem {

namespace {

std::wstring widen(const std::string& text)
{
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), size);
    return wide;
}

std::string narrow(const std::wstring& wide)
{
    if (wide.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string text(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), text.data(), size, nullptr, nullptr);
    return text;
}

// The system's own text for an error, in the user's language.
std::string reasonFor(DWORD error)
{
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length ? std::wstring(buffer, length) : L"Error " + std::to_wstring(error);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    return narrow(text);
}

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

[[noreturn]] void failToWrite(const std::string& path, DWORD error)
{
    throw WriteFailure(path, reasonFor(error));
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

// The temporary file, removed again unless it was moved into place.
struct TemporaryFile {
    std::wstring path;
    Handle file;
    bool kept = false;
    ~TemporaryFile()
    {
        file.close();
        if (!kept && !path.empty())
            DeleteFileW(path.c_str());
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

void replaceFile(const std::string& path, const std::string& bytes)
{
    const std::wstring target = widen(path);
    // A file marked read-only (Explorer's "Read-only" box) is the owner's word that it stays as it is.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        failToWrite(path, ERROR_ACCESS_DENIED);
    const std::size_t slash = target.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? std::wstring() : target.substr(0, slash + 1);
    const std::wstring name = slash == std::wstring::npos ? target : target.substr(slash + 1);

    // A name of its own in the same folder, so the move below stays on one volume and is one step.
    static std::atomic<unsigned> counter{0};
    TemporaryFile temporary;
    for (int attempt = 0; attempt < 100 && temporary.file.handle == INVALID_HANDLE_VALUE; ++attempt) {
        const std::wstring candidate = folder + L"." + name + L"." + std::to_wstring(GetCurrentProcessId()) + L"-"
            + std::to_wstring(counter++) + L".tmp";
        temporary.file.handle = CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                            FILE_ATTRIBUTE_NORMAL, nullptr);
        if (temporary.file.handle != INVALID_HANDLE_VALUE)
            temporary.path = candidate;
        else if (GetLastError() != ERROR_FILE_EXISTS)
            failToWrite(path, GetLastError());
    }
    if (temporary.file.handle == INVALID_HANDLE_VALUE)
        failToWrite(path, ERROR_FILE_EXISTS);

    std::size_t written = 0;
    while (written < bytes.size()) {
        DWORD put = 0;
        const DWORD wanted = DWORD(std::min<std::size_t>(bytes.size() - written, 1u << 30));
        if (!WriteFile(temporary.file.handle, bytes.data() + written, wanted, &put, nullptr))
            failToWrite(path, GetLastError());
        written += put;
    }
    if (!FlushFileBuffers(temporary.file.handle))
        failToWrite(path, GetLastError());
    temporary.file.close();
    if (!MoveFileExW(temporary.path.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        failToWrite(path, GetLastError());
    temporary.kept = true;
}

} // namespace krossword::FileSystem
