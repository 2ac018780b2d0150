// Where the game's sets live on this machine, and the start-up's move into the one it plays from.
#include "DataFolders.h"

#include "PlayFolder.h"
#include "platform/MachineFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace DataFolders {

// Works out the candidate data folders and makes the chosen one the process's current directory,
// so that relative paths opened afterwards resolve inside it. The installed folder is found from
// the executable's own location, which needs the Qt application object to exist first.
QString teacherFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/krossword");
}

QString machineFolder()
{
    return MachineFolder::path();
}

QString installedFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                           + QStringLiteral(KROSSWORD_DATA_FROM_BIN));
}

void enterPlayFolder()
{
    const krossword::PlayFolderCandidates candidates{QDir::currentPath().toStdString(),
                                                     teacherFolder().toStdString(),
                                                     installedFolder().toStdString()};
    const std::string chosen = krossword::choosePlayFolder(candidates, [](const std::string& folder) {
        // A folder qualifies only if savollar inside it is a directory; a plain file of that name
        // does not count.
        return QFileInfo(QString::fromStdString(folder) + QStringLiteral("/savollar")).isDir();
    });
    if (chosen != candidates.workingDirectory)
        QDir::setCurrent(QString::fromStdString(chosen));
}

} // namespace DataFolders
