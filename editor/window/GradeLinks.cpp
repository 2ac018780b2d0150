// Which named set each grade was given, kept beside the teacher's sets.
#include "GradeLinks.h"

#include "editor/sets/NamedSets.h"
#include "editor/sets/SetFolder.h"
#include "editor/sets/SetWriter.h"
#include "folders/DataFolders.h"

#include "crossword/Catalogue.h"
#include "crossword/SetFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace GradeLinks {

namespace {

// Each call opens the same INI file through a new object, returned without a copy since QSettings
// cannot be copied. A value set on the temporary is written out when it is destroyed, at the end
// of the caller's statement.
QSettings links()
{
    return QSettings(DataFolders::teacherFolder() + QStringLiteral("/sinflar.ini"), QSettings::IniFormat);
}

QString key(int subject, int grade)
{
    // Subject 2 and grade 7 give "sinf/2-7": the slash makes "sinf" the group in the INI file.
    // Reading and writing both go through here, so a changed format would lose the links already
    // kept.
    return QStringLiteral("sinf/%1-%2").arg(subject).arg(grade);
}

std::optional<krossword::SetBytes> readBytes(const QString& folder)
{
    krossword::SetBytes bytes;
    QString problem;
    // A folder that is not there and one that fails to read both give nullopt; the problem text is
    // dropped, as callers only need to know whether there are bytes to compare.
    if (!QFileInfo(folder).isDir() || !SetFolder::read(folder, bytes, problem))
        return std::nullopt;
    return bytes;
}

QString gradeFolder(int subject, int grade)
{
    return NamedSets::gradeFolder(DataFolders::teacherFolder(), subject, grade);
}

// The named folder the grade was given, by its name below the teacher's library.
std::optional<QString> givenFolder(int subject, int grade)
{
    // A grade with no entry reads as an empty string. A name with a separator in it is refused,
    // since the entry must be one folder name directly below the library.
    const QString name = links().value(key(subject, grade)).toString();
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return std::nullopt;
    return NamedSets::libraryOf(DataFolders::teacherFolder()) + QLatin1Char('/') + name;
}

} // namespace

void link(int subject, int grade, const QString& namedFolder)
{
    // Only the last part of the path is kept, so "library/abc" is stored as "abc" and givenFolder
    // puts the library's path back in front.
    links().setValue(key(subject, grade), QFileInfo(namedFolder).fileName());
}

// The stored name alone is not enough: the link counts only while the grade's files are the same
// as the named set's. When they differ or either cannot be read, the answer is nullopt and the
// entry stays in the INI file.
std::optional<QString> linkedSet(int subject, int grade)
{
    const std::optional<QString> named = givenFolder(subject, grade);
    if (!named)
        return std::nullopt;
    const std::optional<krossword::SetBytes> set = readBytes(*named);
    const std::optional<krossword::SetBytes> played = readBytes(gradeFolder(subject, grade));
    if (!set || !played || !SetFolder::sameFiles(*set, *played))
        return std::nullopt;
    return named;
}

// Called after the named set was written, with its bytes from before and after that save. Returns
// the grade's title when the grade was updated. An empty result with problem untouched means there
// was nothing to follow; a failed write also returns empty, with the reason left to the writer in
// problem.
QString follow(const QString& namedFolder, const krossword::SetBytes& before, const krossword::SetBytes& after,
               QString& problem)
{
    const std::optional<krossword::SetAbout> about = NamedSets::describe(namedFolder);
    if (!about)
        return {};
    const std::optional<QString> given = givenFolder(about->subject, about->grade);
    // Canonical paths are compared so that two spellings of one folder, or a symbolic link to it,
    // still match.
    if (!given || QFileInfo(*given).canonicalFilePath() != QFileInfo(namedFolder).canonicalFilePath())
        return {};
    const QString grade = gradeFolder(about->subject, about->grade);
    // The grade changed some other way since (restored, given another set, edited): it is left as it is.
    const std::optional<krossword::SetBytes> played = readBytes(grade);
    // Compared with the bytes before the save: the named folder already holds the new ones, so
    // linkedSet would find a difference here.
    if (!played || !SetFolder::sameFiles(*played, before))
        return {};
    krossword::SetBytes files = after;
    // The description belongs to the named set; the grade's folder gets the files without it.
    files.about.reset();
    const QString title = NamedSets::gradeTitle(about->subject, about->grade);
    if (!SetWriter::replace(grade, files, title, problem))
        return {};
    return title;
}

std::optional<QString> givenName(const DataFolders::SetSource& source, int subject, int grade)
{
    // Links describe the teacher's own grade folders, so a set played from another kind of source
    // gets no name even if the grade has an entry.
    if (source.kind == DataFolders::FolderKind::Teacher)
        if (const std::optional<QString> given = linkedSet(subject, grade))
            if (const std::optional<krossword::SetAbout> about = NamedSets::describe(*given))
                return QString::fromStdString(about->name);
    return std::nullopt;
}

QString playedFrom(const DataFolders::SetSource& source, int subject, int grade)
{
    QString text = DataFolders::sourceText(source);
    if (const std::optional<QString> name = givenName(source, subject, grade))
        text += QStringLiteral(" — \"%1\"").arg(*name);
    return text;
}

QStringList playedByEveryGrade()
{
    QStringList lines;
    for (const krossword::Subject& subject : krossword::Subjects) {
        for (const int grade : krossword::Grades) {
            const QString setFolder = QString::fromStdString(krossword::setFolderFor(subject.id, grade));
            const QString title = NamedSets::gradeTitle(subject.id, grade);
            const std::optional<DataFolders::SetSource> source = DataFolders::sourceOfSet(setFolder, DataFolders::playSources());
            // Every subject and grade pair gets a line, also when no source holds its set, so a
            // gap shows up in the list instead of being skipped.
            lines << (source ? QStringLiteral("%1: %2 (%3)").arg(title, playedFrom(*source, subject.id, grade),
                                                                   QDir::toNativeSeparators(QDir::cleanPath(
                                                                       source->root + QLatin1Char('/') + setFolder)))
                             : QStringLiteral("%1: to'plam topilmadi").arg(title));
        }
    }
    return lines;
}

} // namespace GradeLinks
