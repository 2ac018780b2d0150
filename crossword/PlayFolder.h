// Which folder the game reads savollar/ and sound/ below: the working directory, the teacher's sets, or
// the installed sets.
#pragma once

#include <functional>
#include <string>

namespace krossword {

struct PlayFolderCandidates {
    std::string workingDirectory;
    std::string teacherFolder;   // the user's data folder for the game
    std::string installedFolder; // the shipped sets below the install prefix
};

// The first candidate, in the order above, for which holdsSets says it holds savollar/. Where none
// does, the working directory, so that the missing default set is reported where the game was started.
std::string choosePlayFolder(const PlayFolderCandidates& candidates,
                             const std::function<bool(const std::string& folder)>& holdsSets);

} // namespace krossword
