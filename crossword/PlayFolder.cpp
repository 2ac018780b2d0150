// Where the game reads each set and each sound: the first of its data folders that holds it.
#include "PlayFolder.h"

#include "PuzzleSet.h"
#include "SetFiles.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <filesystem>

namespace krossword {

bool regularFileExists(const std::string& path)
{
    // With an error code the query reports failure instead of throwing, and a path that cannot be
    // examined counts as absent.
    std::error_code ignored;
    return std::filesystem::is_regular_file(FileSystem::pathOf(path), ignored);
}

std::string underRoot(const std::string& root, const std::string& relative)
{
    // An empty root adds no separator, so the path stays relative.
    return root.empty() ? relative : root + PathSeparator + relative;
}

namespace {

template <typename Holds>
std::string firstRoot(const DataRoots& roots, Holds holds)
{
    // The order of the roots is their priority: the search stops at the first match.
    const auto found = std::find_if(roots.begin(), roots.end(), holds);
    if (found != roots.end())
        return *found;
    // Without a match the first root still comes back, so the caller has a path to try and to name
    // in an error.
    return roots.empty() ? std::string() : roots.front();
}

} // namespace

// One missing file disqualifies the folder, so a partial copy in an earlier root does not hide a
// whole set in a later one.
bool holdsWholeSet(const std::string& folder, const FileExists& exists)
{
    return std::all_of(SetRoles.begin(), SetRoles.end(),
                       [&](const SetRole role) { return exists(setFilePath(folder, setFileName(role))); });
}

std::string rootHoldingSet(const DataRoots& roots, const std::string& setFolder, const FileExists& exists)
{
    return firstRoot(roots, [&](const std::string& root) { return holdsWholeSet(underRoot(root, setFolder), exists); });
}

std::string rootHoldingFile(const DataRoots& roots, const std::string& relativeFile, const FileExists& exists)
{
    return firstRoot(roots, [&](const std::string& root) { return exists(underRoot(root, relativeFile)); });
}

} // namespace krossword
