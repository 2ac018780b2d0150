// A teacher's named sets and the grades' sets, kept as set folders with a description beside them.
#include "NamedSets.h"

#include "editor/sets/SetWriter.h"

#include "crossword/Catalogue.h"
#include "crossword/SetFiles.h"
#include "crossword/SetTitle.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>

namespace NamedSets {

namespace {

// A folder name from a set's name that every system takes: Latin letters, digits and dashes.
QString folderNameFor(const QString& name)
{
    // Runs of other characters become one dash, and none is put at the start; an apostrophe simply
    // disappears. "O'qish (2)" gives "oqish-2". Digits of other scripts are written as 0 to 9.
    QString folder;
    for (const QChar c : name.toLower()) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c.isDigit())
            folder += c.isDigit() ? QChar(QLatin1Char(char('0' + c.digitValue()))) : c;
        else if (!folder.endsWith(QLatin1Char('-')) && !folder.isEmpty() && c != QLatin1Char('\''))
            folder += QLatin1Char('-');
    }
    while (folder.endsWith(QLatin1Char('-')))
        folder.chop(1);
    // A name without a Latin letter or digit, such as one all in Cyrillic, leaves nothing and
    // takes the fallback. Different names can share a result, so create still has to look for a
    // free folder.
    return folder.left(40).isEmpty() ? QStringLiteral("toplam") : folder.left(40);
}

QByteArray descriptionBytes(const krossword::SetAbout& about)
{
    return QJsonDocument(toJson(about)).toJson(QJsonDocument::Indented);
}

} // namespace

QString libraryOf(const QString& dataFolder)
{
    return dataFolder + QLatin1Char('/') + QLatin1String(LibraryFolderName);
}

QString gradeFolder(const QString& dataFolder, int subject, int grade)
{
    return dataFolder + QLatin1Char('/') + QString::fromStdString(krossword::setFolderFor(subject, grade));
}

QString gradeTitle(int subject, int grade)
{
    const krossword::SetTitle title = krossword::gradeSetTitle(subject, grade);
    return QString::fromStdString(title.subject + " · " + title.grade);
}

QString gradeSetName(int subject, int grade)
{
    // Joined by a plain space, unlike gradeTitle, because describe and giveToGrade use this as the
    // name of a set.
    const krossword::SetTitle title = krossword::gradeSetTitle(subject, grade);
    return QString::fromStdString(title.subject + ' ' + title.grade);
}

std::optional<krossword::SetAbout> checkedAbout(const krossword::SetAbout& about, QString& problem)
{
    // Callers must go on with the returned description, not with the one they passed in. problem
    // is written only on failure.
    krossword::AboutCheck check = krossword::checkAbout(about);
    if (!check.problem)
        return std::move(check.about);
    // There is no default: a new AboutProblem needs its own case here, or the caller gets nullopt
    // with problem left as it was.
    switch (*check.problem) {
    case krossword::AboutProblem::EmptyName:
        problem = QStringLiteral("to'plam nomi bo'sh");
        break;
    case krossword::AboutProblem::LongName:
        problem = QStringLiteral("to'plam nomi %1 harfdan oshmasin (hozir %2)").arg(krossword::MaxAboutNameUnits).arg(check.nameUnits);
        break;
    case krossword::AboutProblem::ControlInName:
        problem = QStringLiteral("to'plam nomida ko'rinmaydigan belgi bor (tabulyatsiya yoki qator oxiri kabi): uni olib tashlang");
        break;
    case krossword::AboutProblem::Subject:
        problem = QStringLiteral("fan %1 dan %2 gacha bo'lishi kerak")
                      .arg(krossword::Subjects.front().id)
                      .arg(krossword::Subjects.back().id);
        break;
    case krossword::AboutProblem::Grade:
        problem = QStringLiteral("sinf %1 dan %2 gacha bo'lishi kerak")
                      .arg(krossword::Grades.front())
                      .arg(krossword::Grades.back());
        break;
    }
    return std::nullopt;
}

QJsonObject toJson(const krossword::SetAbout& about)
{
    // The keys must stay the same as those fromJson reads.
    return QJsonObject{{QStringLiteral("name"), QString::fromStdString(about.name)},
                       {QStringLiteral("subject"), about.subject},
                       {QStringLiteral("grade"), about.grade},
                       {QStringLiteral("author"), QString::fromStdString(about.author)},
                       {QStringLiteral("date"), QString::fromStdString(about.date)}};
}

std::optional<krossword::SetAbout> fromJson(const QJsonObject& object, QString& problem)
{
    // A missing key or a value of another type reads as an empty text or 0, so checkedAbout is
    // what turns incomplete JSON away.
    const auto text = [&object](const char* name) { return object.value(QLatin1String(name)).toString().toStdString(); };
    return checkedAbout({text("name"), object.value(QStringLiteral("subject")).toInt(),
                         object.value(QStringLiteral("grade")).toInt(), text("author"), text("date")},
                        problem);
}

std::optional<krossword::SetAbout> describe(const QString& setFolder)
{
    // A description that was read decides alone: if parseAbout rejects it, the folder's place is
    // not tried instead.
    if (const std::optional<std::string> description = krossword::readSetFolder(setFolder.toStdString()).bytes.about)
        return krossword::parseAbout(*description);
    // The cleaned absolute path has no trailing slash, which would make fileName() empty below.
    const QFileInfo folder(QDir::cleanPath(QDir(setFolder).absolutePath()));
    const QFileInfo subjectFolder(folder.absolutePath());
    const std::optional<int> grade = krossword::gradeOfFolder(folder.fileName().toStdString());
    const std::optional<int> subject = krossword::subjectOfFolder(subjectFolder.fileName().toStdString());
    // Without a description only a grade's own folder is known, and all three levels must fit: the
    // grade's folder, in a subject's folder, in one named SetsRoot. A folder merely named like a
    // grade elsewhere gets no description.
    if (!grade || !subject
        || QFileInfo(subjectFolder.absolutePath()).fileName().toStdString() != krossword::SetsRoot)
        return std::nullopt;
    return krossword::SetAbout{gradeSetName(*subject, *grade).toStdString(), *subject, *grade, {}, {}};
}

std::vector<NamedSet> list(const QString& dataFolder)
{
    std::vector<NamedSet> found;
    const QDir library(libraryOf(dataFolder));
    for (const QString& name : library.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // A folder still being written or moved aside is not a set, on any system.
        if (name.startsWith(QLatin1Char('.')) || SetWriter::isStaging(name))
            continue;
        const QString folder = library.filePath(name);
        // A library folder counts as a set only with its description file; one whose description
        // cannot be used is passed over below without a message.
        if (!QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(DescriptionFileName)))
            continue;
        if (const std::optional<krossword::SetAbout> about = describe(folder))
            found.push_back({folder, *about});
    }
    // By subject, then grade, then name in small letters, so capitals do not split the alphabet.
    const auto order = [](const NamedSet& set) {
        return std::tuple(set.about.subject, set.about.grade, QString::fromStdString(set.about.name).toLower());
    };
    std::sort(found.begin(), found.end(), [&order](const NamedSet& a, const NamedSet& b) { return order(a) < order(b); });
    return found;
}

QString uniqueName(const QString& dataFolder, const QString& wanted)
{
    const std::vector<NamedSet> sets = list(dataFolder);
    // Names that differ only in case count as the same one.
    const auto taken = [&sets](const QString& name) {
        return std::any_of(sets.begin(), sets.end(), [&name](const NamedSet& set) {
            return QString::fromStdString(set.about.name).compare(name, Qt::CaseInsensitive) == 0;
        });
    };
    // A free name is returned unchanged. Otherwise the count starts at 2, so a second "Takrorlash"
    // becomes "Takrorlash (2)". The seven units held back are room for a suffix as long as "
    // (9999)".
    QString name = wanted;
    // The number goes in place of the name's end where the name is as long as a name may be.
    for (int n = 2; taken(name); ++n)
        name = QStringLiteral("%1 (%2)").arg(wanted.left(qsizetype(krossword::MaxAboutNameUnits) - 7).trimmed()).arg(n);
    return name;
}

bool create(const QString& dataFolder, krossword::SetAbout wanted, const krossword::SetBytes& files, NamedSet& made, QString& problem)
{
    // Trimmed before the search, so that surrounding spaces cannot make a taken name look free.
    // made is filled only when the whole call succeeds.
    wanted.name = uniqueName(dataFolder, QString::fromStdString(wanted.name).trimmed()).toStdString();
    if (wanted.date.empty())
        wanted.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    // Checked after uniqueName, because the check must see the name that will be stored, number
    // included.
    const std::optional<krossword::SetAbout> about = checkedAbout(wanted, problem);
    if (!about)
        return false;
    const QString name = QString::fromStdString(about->name);
    const QString base = libraryOf(dataFolder) + QLatin1Char('/') + folderNameFor(name);
    // A free name does not mean a free folder: "5 sinf" and "5-sinf!" both give "5-sinf", and the
    // second one then goes to "5-sinf-2".
    QString folder = base;
    for (int n = 2; QFileInfo::exists(folder); ++n)
        folder = base + QStringLiteral("-%1").arg(n);
    // A new set must have bytes for every role. This is checked before anything is written, so a
    // refusal leaves the library as it was.
    for (const krossword::SetRole role : krossword::SetRoles) {
        if (!files[role]) {
            problem = QStringLiteral("%1 fayli yo'q").arg(QString::fromLatin1(krossword::setFileName(role)));
            return false;
        }
    }
    krossword::SetBytes named = files;
    // Replaces any description that came along with the files, which would carry the name of the
    // set they were taken from.
    named.about = descriptionBytes(*about).toStdString();
    if (!SetWriter::replace(folder, named, name, problem))
        return false;
    made = {folder, *about};
    return true;
}

bool rename(const NamedSet& set, const QString& name, QString& problem)
{
    // The folder keeps the name it was created with, and the caller's NamedSet still holds the old
    // name after success.
    krossword::SetAbout wanted = set.about;
    wanted.name = name.trimmed().toStdString();
    const std::optional<krossword::SetAbout> about = checkedAbout(wanted, problem);
    if (!about)
        return false;
    const QString newName = QString::fromStdString(about->name);
    const QString oldName = QString::fromStdString(set.about.name);
    // A change of case alone skips the search, which would find this very set and refuse
    // "takrorlash" to "Takrorlash". The data folder is taken as two levels above the set, so the
    // set must lie directly in the library folder. A different answer from uniqueName means the
    // name is taken.
    if (newName.compare(oldName, Qt::CaseInsensitive) != 0
        && uniqueName(QFileInfo(QFileInfo(set.folder).absolutePath()).absolutePath(), newName) != newName) {
        problem = QStringLiteral("\"%1\" nomli to'plam bor").arg(newName);
        return false;
    }
    // Only the description changes, but the set is replaced whole like any other write of it.
    krossword::SetBytes files;
    // The current files are read first, and a failure stops here, before the set is touched.
    if (!SetFolder::read(set.folder, files, problem))
        return false;
    files.about = descriptionBytes(*about).toStdString();
    return SetWriter::replace(set.folder, files, oldName, problem);
}

bool remove(const NamedSet& set, QString& problem)
{
    return SetWriter::remove(set.folder, QString::fromStdString(set.about.name), problem);
}

bool giveToGrade(const QString& dataFolder, int subject, int grade, const krossword::SetBytes& files,
                 const QString& shippedDataFolder, bool keepReplaced, QString& kept, QString& problem)
{
    // Left empty, kept tells the caller that no copy of the old set was made.
    kept.clear();
    const QString target = gradeFolder(dataFolder, subject, grade);
    // A file of the grade's set that cannot be read now is never written over: its bytes are not known.
    for (const krossword::FileFault& fault : krossword::readSetFolder(target.toStdString()).faults) {
        // A missing file has no bytes to lose, so a grade without a set yet can still be given
        // one.
        if (fault.fault != krossword::ReadFault::Missing) {
            problem = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(target), SetFolder::faultText(fault));
            return false;
        }
    }
    krossword::SetBytes current, shipped;
    QString unreadable;
    // The old set is copied to the library only if it can be read and differs both from the new
    // files and from the shipped set. If the shipped set cannot be read, the old one counts as the
    // teacher's own and is kept. Read errors here go to unreadable, not to problem, since they do
    // not stop the call.
    if (keepReplaced && SetFolder::read(target, current, unreadable) && !SetFolder::sameFiles(current, files)
        && !(SetFolder::read(gradeFolder(shippedDataFolder, subject, grade), shipped, unreadable)
             && SetFolder::sameFiles(current, shipped))) {
        // Looks for a library set of the same subject and grade with the same files, so that
        // giving sets back and forth does not pile up equal copies.
        bool named = false;
        for (const NamedSet& set : list(dataFolder)) {
            krossword::SetBytes other;
            if (set.about.subject == subject && set.about.grade == grade && SetFolder::read(set.folder, other, unreadable)
                && SetFolder::sameFiles(current, other))
                named = true;
        }
        NamedSet made;
        const krossword::SetAbout old{QStringLiteral("%1 (oldingi)").arg(gradeSetName(subject, grade)).toStdString(), subject, grade, {}, {}};
        // The copy must succeed before the grade's set is replaced; if it fails, the call ends
        // with the old set still in place.
        if (!named && !create(dataFolder, old, current, made, problem))
            return false;
        // Taken from made, because create may have added a number to the "(oldingi)" name.
        if (!named)
            kept = QString::fromStdString(made.about.name);
    }
    // A grade's set has no description: the grade names it.
    krossword::SetBytes setFiles = files;
    // Files from a named set may bring a description. Left in, it would be read first by describe,
    // and the grade's folder would go by that set's name.
    setFiles.about.reset();
    return SetWriter::replace(target, setFiles, gradeSetName(subject, grade), problem);
}

bool restoreShipped(const QString& dataFolder, int subject, int grade, const QString& shippedDataFolder,
                    QString& kept, QString& problem)
{
    // Read before anything changes, so an unreadable shipped set leaves the grade's set alone. The
    // teacher's version then goes to the library by the rules of giveToGrade, and kept names the
    // copy.
    krossword::SetBytes shipped;
    if (!SetFolder::read(gradeFolder(shippedDataFolder, subject, grade), shipped, problem))
        return false;
    return giveToGrade(dataFolder, subject, grade, shipped, shippedDataFolder, true, kept, problem);
}

void recover(const QString& dataFolder)
{
    // SetWriter::recover is given the folder that holds set folders: the library itself, and below
    // SetsRoot each subject's folder, where the grades' sets lie.
    SetWriter::recover(libraryOf(dataFolder));
    const QDir sets(dataFolder + QLatin1Char('/') + QString::fromUtf8(krossword::SetsRoot.data(), qsizetype(krossword::SetsRoot.size())));
    // A folder that does not exist yet lists nothing, so a fresh data folder passes through
    // without work here.
    for (const QString& subject : sets.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        SetWriter::recover(sets.filePath(subject));
}

} // namespace NamedSets
