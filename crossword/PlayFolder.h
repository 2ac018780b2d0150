// Where the game reads each set and each sound: the first of its data folders that holds it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace krossword {

// The folders that may hold savollar/ and sound/, first to last: the working folder, the teacher's, the
// machine-wide one, the installed one. The working folder is the empty root: paths below it stay relative,
// so a file that is missing everywhere is reported as a path in the working folder.
using DataRoots = std::vector<std::string>;
// Whether a path names a file the game could read.
using FileExists = std::function<bool(const std::string& path)>;

// A regular file, as the file system says.
bool regularFileExists(const std::string& path);

// root + "/" + relative, or relative alone below the empty root.
std::string underRoot(const std::string& root, const std::string& relative);

// Whether the set folder (with its root) holds every file of a set: a partial one (one file copied, or an
// unrelated savollar/) does not count.
bool holdsWholeSet(const std::string& folder, const FileExists& exists);

// The first root below which the set folder ("savollar/1/5") holds every file of a set. Where none does,
// the first root, so the missing set is reported where the game was started.
std::string rootHoldingSet(const DataRoots& roots, const std::string& setFolder, const FileExists& exists);

// The first root below which the file ("sound/Xato.wav") exists; the first root where none has it.
std::string rootHoldingFile(const DataRoots& roots, const std::string& relativeFile, const FileExists& exists);

} // namespace krossword
