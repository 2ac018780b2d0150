// The folder an administrator fills with sets and cues for every account of this computer.
#pragma once

#include <QString>
#include <QStringList>

namespace MachineFolder {
// The one place `--import --machine` writes and the guide names, the same whatever the environment says:
// /var/lib/krossword on Linux, C:\ProgramData\Krossword (the system's own ProgramData) on Windows.
// Whether it exists or not.
QString path();
// Further machine-wide folders the desktop's environment names, read after path(): on Linux the game's
// folder in each entry of $XDG_DATA_DIRS, in its order. None on Windows.
QStringList alsoRead();
} // namespace MachineFolder
