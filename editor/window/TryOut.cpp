// Trying a set in the game: the play folder, the game's process, and what to choose in its menu.
#include "TryOut.h"

#include "editor/sets/NamedSets.h"
#include "editor/sets/TrialFolder.h"

#include "crossword/SetFiles.h"
#include "crossword/SetTitle.h"
#include "folders/DataFolders.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace TryOut {

Started start(const QString& setFolder, int stage)
{
    QString problem;
    const QString root = TrialFolder::playFolderFor(
        setFolder, QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/sinash"),
        QStringList{DataFolders::teacherFolder()} + DataFolders::machineFolders() + QStringList{DataFolders::installedFolder()},
        problem);
    if (root.isEmpty())
        return {Started::Result::NoPlayFolder, problem};
    const QString game = QCoreApplication::applicationDirPath() + QStringLiteral("/krossword");
    if (!QProcess::startDetached(game, {QStringLiteral("--krossvord=%1").arg(stage)}, root))
        return {Started::Result::NoGame, QStringLiteral("O'yinni ochib bo'lmadi: %1").arg(game)};
    // The menu's words for the grade: a named set's title also carries its name.
    const krossword::SetAbout about = NamedSets::describe(setFolder).value();
    const krossword::SetTitle grade = krossword::gradeSetTitle(about.subject, about.grade);
    return {Started::Result::Started,
            QStringLiteral("O'yin ochildi: menyuda \"%1\" ustunidagi \"%2\"ni tanlang, %3-krossvord ochiladi")
                .arg(QString::fromStdString(grade.subject).toLower(), QString::fromStdString(grade.grade))
                .arg(stage)};
}

} // namespace TryOut
