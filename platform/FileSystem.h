// The set files' only calls to the operating system, one file for each platform: a whole file read,
// a whole file replaced. Paths are UTF-8 on every platform.
#pragma once

#include <filesystem>
#include <string>

namespace krossword::FileSystem {

// The bytes of a regular file. Anything else (a folder, a device, a FIFO, a file that cannot be opened)
// fails with FileOpenError naming the full path and the system's reason, without blocking.
std::string readRegularFile(const std::string& path);

// The path completed with the working directory, as errors name a file.
std::string fullPath(const std::string& path);

// Replaces the file's whole content so that it is never seen half written: a temporary file in the same
// folder, flushed to the disk, then moved over the old file in one step. On any failure the old file is
// left whole, the temporary file removed, and FileWriteError raised.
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
