// The operating system's calls that write a set folder, one file for each platform: each call is one
// step that either happens whole or raises DiskError. Paths are UTF-8 on every platform.
#pragma once

#include <stdexcept>
#include <string>

namespace krossword::SetDisk {

// Why a step failed, as far as the teacher can act on it.
enum class Cause { DiskFull, NoPermission, Locked, Other };

class DiskError : public std::runtime_error {
public:
    DiskError(Cause cause, std::string path, const std::string& reason)
        : std::runtime_error(reason), cause(cause), path(std::move(path)) {}
    Cause cause;
    std::string path; // the file or folder the step was about
};

// A new folder (it must not exist yet), with the permissions of likeFolder where that is given and exists.
void makeFolder(const std::string& path, const std::string& likeFolder);

// A new file (it must not exist yet) holding bytes, flushed to the disk before this returns; with the
// permissions of likeFile where that is given and exists.
void writeFile(const std::string& path, const std::string& bytes, const std::string& likeFile);

// The folder's own entries (names made, renamed, removed in it) flushed to the disk.
void syncFolder(const std::string& path);

// Renames a folder to a name that does not exist yet, in one step.
void moveFolder(const std::string& from, const std::string& to);

// Swaps two folders' names in one step, so that there is never a moment without either. False, with
// nothing changed, where the system or the file system cannot (Windows, some file systems).
bool exchangeFolders(const std::string& a, const std::string& b);

// Removes a folder and the files in it; whatever cannot be removed is left, without an error.
void removeFolder(const std::string& path);

} // namespace krossword::SetDisk
