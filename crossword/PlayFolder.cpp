// Which folder the game reads savollar/ and sound/ below.
#include "PlayFolder.h"

namespace krossword {

std::string choosePlayFolder(const PlayFolderCandidates& candidates,
                             const std::function<bool(const std::string& folder)>& holdsSets)
{
    for (const std::string* folder :
         {&candidates.workingDirectory, &candidates.teacherFolder, &candidates.installedFolder})
        if (!folder->empty() && holdsSets(*folder))
            return *folder;
    return candidates.workingDirectory;
}

} // namespace krossword
