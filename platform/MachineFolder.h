// The folder an administrator fills with sets and cues for every account of this computer.
#pragma once

#include <QString>

namespace MachineFolder {
// On Linux the game's folder in the first system data folder ($XDG_DATA_DIRS, by default
// /usr/local/share/krossword); on Windows C:\ProgramData\Krossword (the system's own ProgramData).
// Whether it exists or not.
QString path();
} // namespace MachineFolder
