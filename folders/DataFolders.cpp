// Where the game's sets live on this machine.
#include "DataFolders.h"

#include "platform/MachineFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace DataFolders {

// Builds the path of each data folder from Qt's standard locations, the platform's own code or the
// program file's folder, and playRoots lists them in search order; nothing here creates a folder
// or checks that it exists.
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

krossword::DataRoots playRoots()
{
    return {std::string(), teacherFolder().toStdString(), machineFolder().toStdString(),
            installedFolder().toStdString()};
}

} // namespace DataFolders
