// The machine-wide sets folder on Linux: a fixed folder for this host's own data, and the desktop's data folders.
#include "platform/MachineFolder.h"

#include <QDir>

namespace MachineFolder {

// Not taken from XDG_DATA_DIRS: sudo drops it, ssh never sets it, a GNOME session puts /usr/share/gnome
// first and Flatpak its exports, so the administrator's import and the pupil's game would name different
// folders. /var/lib holds data that programs write for this one host and keep across upgrades; no
// package owns it, and it is never the prefix the game itself is installed in.
QString path()
{
    return QStringLiteral("/var/lib/krossword");
}

QStringList alsoRead()
{
    QStringList folders;
    const QStringList dataDirs = qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // The desktop's default where the variable is unset or names nothing usable.
    for (const QString& dir : dataDirs.isEmpty() ? QStringList{QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")}
                                                 : dataDirs) {
        // Only an absolute folder counts: a relative one would follow the working folder.
        if (QDir::isRelativePath(dir))
            continue;
        const QString folder = QDir::cleanPath(dir + QStringLiteral("/krossword"));
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

} // namespace MachineFolder
