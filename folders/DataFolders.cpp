// Where the game's sets live on this machine.
#include "DataFolders.h"

#include "platform/MachineFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace DataFolders {

// Builds the ordered lists of folders in which sets are looked up, and tells which folder a given
// set comes from. Order is priority: the teacher's folder comes before the machine-wide ones, and
// those before the installed one; only the working folder's place differs between playing and
// editing. The lists that include the installed folder need a QCoreApplication to exist first,
// since its path starts from the program file's folder.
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
    // cleanPath folds any ".." steps by text alone, so the folder need not exist.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                           + QStringLiteral(KROSSWORD_DATA_FROM_BIN));
}

QStringList machineFolders()
{
    QStringList folders{QDir::cleanPath(machineFolder())};
    // An entry naming the installed sets must not put them ahead of the administrator's.
    const QStringList ownPlaces{QDir::cleanPath(installedFolder()), QDir::cleanPath(teacherFolder())};
    // Paths are compared cleaned, so "/srv/sets/" and "/srv/sets" count as one entry and the first
    // keeps its place. A symbolic link to a listed folder still counts as another.
    for (const QString& folder : MachineFolder::alsoRead())
        if (!folders.contains(QDir::cleanPath(folder)) && !ownPlaces.contains(QDir::cleanPath(folder)))
            folders << QDir::cleanPath(folder);
    return folders;
}

krossword::DataRoots playRoots()
{
    krossword::DataRoots roots{std::string(), teacherFolder().toStdString()};
    for (const QString& folder : machineFolders())
        roots.push_back(folder.toStdString());
    roots.push_back(installedFolder().toStdString());
    return roots;
}

std::vector<SetSource> setSources()
{
    std::vector<SetSource> sources{{teacherFolder(), FolderKind::Teacher}};
    for (const QString& folder : machineFolders())
        sources.push_back({folder, FolderKind::Machine});
    sources.push_back({installedFolder(), FolderKind::Installed});
    // Absolute here, where playRoots() uses the empty root, so that sourceText can show it.
    sources.push_back({QDir::currentPath(), FolderKind::Working});
    return sources;
}

std::vector<SetSource> playSources()
{
    std::vector<SetSource> sources = setSources();
    // Through reverse iterators this moves the last element to the front: teacher, machine,
    // installed, working becomes working, teacher, machine, installed. It relies on setSources()
    // putting the working folder last.
    std::rotate(sources.rbegin(), sources.rbegin() + 1, sources.rend());
    return sources;
}

std::optional<SetSource> sourceOfSet(const QString& setFolder, const std::vector<SetSource>& sources)
{
    krossword::DataRoots roots;
    for (const SetSource& source : sources)
        roots.push_back(source.root.toStdString());
    const std::string found = krossword::rootHoldingSet(roots, setFolder.toStdString(), krossword::regularFileExists);
    // Where no folder holds the set, the first is named: it is taken only if it holds the set itself.
    const std::string folder = krossword::underRoot(found, setFolder.toStdString());
    if (!krossword::holdsWholeSet(folder, krossword::regularFileExists))
        return std::nullopt;
    // roots was filled in step with sources, so a position in one is valid in the other. Where two
    // sources share a root, the earlier one's kind is reported.
    return sources[static_cast<std::size_t>(std::find(roots.begin(), roots.end(), found) - roots.begin())];
}

QString sourceText(const SetSource& source)
{
    switch (source.kind) {
    case FolderKind::Teacher:
        return QStringLiteral("o'z papkangizda");
    case FolderKind::Machine:
        return QStringLiteral("kompyuterning umumiy papkasida, %1").arg(QDir::toNativeSeparators(source.root));
    case FolderKind::Installed:
        return QStringLiteral("o'yin bilan kelgan");
    // Leaves the switch for the return below, which also answers for a value outside the enum.
    case FolderKind::Working:
        break;
    }
    return QStringLiteral("joriy papkada, %1").arg(QDir::toNativeSeparators(source.root));
}

} // namespace DataFolders
