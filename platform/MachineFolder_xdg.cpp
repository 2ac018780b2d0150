// The machine-wide sets folder on Linux: the first of the system's data folders, as the desktop names them.
#include "platform/MachineFolder.h"

#include <QDir>

namespace MachineFolder {

QString path()
{
    const QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    QString first = dataDirs.section(QLatin1Char(':'), 0, 0, QString::SectionSkipEmpty);
    // Only an absolute folder counts; the desktop's default otherwise.
    if (first.isEmpty() || QDir::isRelativePath(first))
        first = QStringLiteral("/usr/local/share");
    return QDir::cleanPath(first + QStringLiteral("/krossword"));
}

} // namespace MachineFolder
