// The set the editor opens when it is given none, and where a change to a grade's set is saved.
#include "TeacherFolder.h"

#include "editor/sets/NamedSets.h"
#include "folders/DataFolders.h"

#include "crossword/SetFiles.h"

#include <QDir>
#include <QFileInfo>

namespace TeacherFolder {

QString prepare(QString& problem)
{
    const QString first = QString::fromStdString(krossword::setFolderFor(1, 5));
    const std::optional<DataFolders::SetSource> source = DataFolders::sourceOfSet(first);
    if (!source) {
        problem = QStringLiteral("O'yin bilan kelgan to'plamlar topilmadi (%1)").arg(DataFolders::installedFolder());
        return {};
    }
    return QDir::cleanPath(source->root + QLatin1Char('/') + first);
}

QString saveTarget(const QString& setFolder)
{
    const std::optional<krossword::SetAbout> about = NamedSets::describe(setFolder);
    const bool named = QFileInfo::exists(setFolder + QLatin1Char('/') + QLatin1String(NamedSets::DescriptionFileName));
    if (!about || named)
        return setFolder;
    // The machine-wide and the installed sets stay as the administrator and the package left them. A folder
    // that is gone (removed in another window) has no canonical path, and is no machine's set.
    const QString place = QFileInfo(setFolder).canonicalFilePath();
    if (place.isEmpty())
        return setFolder;
    for (const DataFolders::SetSource& source : DataFolders::setSources()) {
        if (source.kind != DataFolders::FolderKind::Machine && source.kind != DataFolders::FolderKind::Installed)
            continue;
        if (QFileInfo(NamedSets::gradeFolder(source.root, about->subject, about->grade)).canonicalFilePath() == place)
            return NamedSets::gradeFolder(DataFolders::teacherFolder(), about->subject, about->grade);
    }
    return setFolder;
}

} // namespace TeacherFolder
