// Where the game's sets live on this machine: the teacher's own sets, the machine-wide ones and the installed ones.
#pragma once

#include "crossword/PlayFolder.h"

#include <QString>

namespace DataFolders {
// The user's data folder for the game (for example ~/.local/share/krossword), whether it exists or not.
// The same for the game and the editor, whatever the program file is called.
QString teacherFolder();
// The folder an administrator fills for every pupil account (see platform/MachineFolder.h).
QString machineFolder();
// The shipped savollar/ and sound/ below the install prefix, found from the program file's own folder so
// that a moved or unpacked tree works too.
QString installedFolder();
// The folders the game looks in for each set and each sound, first to last: the working folder (the empty
// root), the teacher's, the machine-wide, the installed.
krossword::DataRoots playRoots();
} // namespace DataFolders
