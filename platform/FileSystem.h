// The set files' only calls to the operating system, one file for each platform: a whole file read,
// a whole file replaced. Paths are UTF-8 on every platform. The seam says what failed in its own terms;
// the callers word it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace krossword::FileSystem {

// Why a file could not be read whole.
enum class ReadFailureKind {
    Missing,      // no such file, or no such folder on the way to it
    NoPermission, // this user may not read it
    Locked,       // another program holds it open without sharing it, or holds a lock on it
    NotAFile,     // a folder, a device, a FIFO, a socket
    TooLarge,     // more bytes than the caller reads
    Other,
};

struct ReadFailure {
    ReadFailureKind kind;
    std::string fullPath; // as fullPath() gives it
    std::string reason;   // the system's own text
};

// The bytes of a regular file of at most maxBytes, read whole; or why not. Never blocks, not on a FIFO
// nor on a device; never reads more than maxBytes + 1 bytes.
struct FileRead {
    std::optional<std::string> bytes;
    std::optional<ReadFailure> failure; // set exactly where bytes is not
};
FileRead readWholeFile(const std::string& path, std::size_t maxBytes);

// What a system error of a failed open or read (errno, GetLastError()) means to a reader.
ReadFailureKind readFailureKind(unsigned long systemError);

// The path completed with the working directory, as errors name a file.
std::string fullPath(const std::string& path);

// A failed replaceFile: the path as given and the system's own text.
class WriteFailure : public std::runtime_error {
public:
    WriteFailure(std::string path, std::string reason)
        : std::runtime_error(reason), path(std::move(path)), reason(std::move(reason))
    {
    }
    std::string path;
    std::string reason;
};

// Replaces the file's whole content so that it is never seen half written: a temporary file in the same
// folder, flushed to the disk, then moved over the old file in one step. On any failure the old file is
// left whole, the temporary file removed, and WriteFailure raised.
void replaceFile(const std::string& path, const std::string& bytes);

// A UTF-8 path as the standard library's path, and back. A narrow string would be read, and written, in
// Windows' ANSI code page, which cannot hold every user's name (C:\Users\Oʻqituvchi).
inline std::filesystem::path pathOf(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
inline std::string utf8Of(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace krossword::FileSystem
