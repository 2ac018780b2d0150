// The machine-wide sets folder on Windows: Krossword in the system's ProgramData folder.
#include "platform/MachineFolder.h"

#include <QDir>

#include <shlobj.h>

namespace MachineFolder {

QString path()
{
    PWSTR programData = nullptr;
    QString root = QStringLiteral("C:/ProgramData");
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_ProgramData, 0, nullptr, &programData)))
        root = QDir::fromNativeSeparators(QString::fromWCharArray(programData));
    CoTaskMemFree(programData);
    return root + QStringLiteral("/Krossword");
}

QStringList alsoRead()
{
    return {};
}

} // namespace MachineFolder
