// A play folder for trying a named set: the game's own layout, the named set in its grade's place.
#include "TrialFolder.h"

#include "editor/sets/NamedSets.h"
#include "editor/sets/SetWriter.h"

#include "crossword/Catalogue.h"
#include "crossword/SetFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TrialFolder {

namespace {

// Order decides: the first data folder that has inside as a folder wins outright, and nothing is
// merged in from later ones. An empty result means none has it, which callers treat as nothing to
// copy, not as a failure.
QString firstHolding(const QStringList& dataFolders, const QString& inside)
{
    for (const QString& folder : dataFolders)
        if (QFileInfo(folder + QLatin1Char('/') + inside).isDir())
            return folder + QLatin1Char('/') + inside;
    return {};
}

} // namespace

QString playFolderFor(const QString& setFolder, const QString& trialRoot, const QStringList& dataFolders,
                      QString& problem)
{
    const std::optional<krossword::SetAbout> about = NamedSets::describe(setFolder);
    if (!about) {
        // The path goes in last because each arg call fills the lowest place marker left, so a
        // percent sign and digit in a folder name cannot be taken for one.
        problem = QStringLiteral("O'yin faqat %1/<fan %2-%3>/<sinf %4-%5> papkalaridagi va nomli to'plamlarni "
                                 "o'ynaydi; bu papka ulardan emas:\n%6")
                      .arg(QString::fromUtf8(krossword::SetsRoot.data(), qsizetype(krossword::SetsRoot.size())))
                      .arg(krossword::Subjects.front().id)
                      .arg(krossword::Subjects.back().id)
                      .arg(krossword::Grades.front())
                      .arg(krossword::Grades.back())
                      .arg(QDir::toNativeSeparators(setFolder));
        return {};
    }
    // Without a description file this is a grade's set, already in the game's layout. Three steps
    // up drop grade, subject and root: data/savollar/1/5 gives data, and trialRoot stays
    // untouched.
    if (!QFileInfo::exists(setFolder + QLatin1Char('/') + QLatin1String(NamedSets::DescriptionFileName)))
        return QDir::cleanPath(setFolder + QStringLiteral("/../../.."));

    // Every grade of the menu plays as it would, and the named set's own grade plays the named set.
    for (const krossword::Subject& catalogued : krossword::Subjects) {
        const int subject = catalogued.id;
        for (const int grade : krossword::Grades) {
            const QString inside = QString::fromStdString(krossword::setFolderFor(subject, grade));
            const QString from = subject == about->subject && grade == about->grade
                ? setFolder
                : firstHolding(dataFolders, inside);
            krossword::SetBytes files;
            // A grade that no data folder holds is skipped. Otherwise read must succeed before
            // replace runs, and whichever fails leaves its reason in problem. Grades written
            // before a failure stay in trialRoot.
            if (!from.isEmpty()
                && !(SetFolder::read(from, files, problem)
                     && SetWriter::replace(NamedSets::gradeFolder(trialRoot, subject, grade), files,
                                           NamedSets::gradeSetName(subject, grade), problem)))
                return {};
        }
    }
    const QString sounds = firstHolding(dataFolders, QStringLiteral("sound"));
    // Missing sounds do not stop a trial.
    if (sounds.isEmpty())
        return trialRoot;
    const QDir target(trialRoot + QStringLiteral("/sound"));
    if (!target.mkpath(QStringLiteral("."))) {
        problem = QStringLiteral("Papka yaratib bo'lmadi: %1").arg(QDir::toNativeSeparators(target.path()));
        return {};
    }
    for (const QFileInfo& sound : QDir(sounds).entryInfoList(QDir::Files)) {
        const QString copy = target.filePath(sound.fileName());
        // QFile::copy refuses to overwrite, so without the exists check a second trial in the same
        // trialRoot would fail on its first sound.
        if (!QFileInfo::exists(copy) && !QFile::copy(sound.filePath(), copy)) {
            problem = QStringLiteral("Nusxalab bo'lmadi: %1").arg(QDir::toNativeSeparators(copy));
            return {};
        }
    }
    return trialRoot;
}

} // namespace TrialFolder
