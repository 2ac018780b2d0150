// A teacher's named sets and the grades' sets, kept as set folders with a description beside them.
#include "NamedSets.h"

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

constexpr int MaxNameLength = 80;

// A folder name from a set's name that every system takes: Latin letters, digits and dashes.
QString folderNameFor(const QString& name)
{
    QString folder;
    for (const QChar c : name.toLower()) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c.isDigit())
            folder += c.isDigit() ? QChar(QLatin1Char(char('0' + c.digitValue()))) : c;
        else if (!folder.endsWith(QLatin1Char('-')) && !folder.isEmpty() && c != QLatin1Char('\''))
            folder += QLatin1Char('-');
    }
    while (folder.endsWith(QLatin1Char('-')))
        folder.chop(1);
    return folder.left(40).isEmpty() ? QStringLiteral("toplam") : folder.left(40);
}

bool writeDescription(const QString& folder, const SetAbout& about, QString& problem)
{
    SetFolder::Files description{
        {QString::fromLatin1(DescriptionFileName), QJsonDocument(toJson(about)).toJson(QJsonDocument::Indented)}};
    // Only the description changes: it is replaced in one step like a set file.
    SetFolder::Files files;
    if (!SetFolder::read(folder, files, problem))
        return false;
    files.insert(description.begin(), description.end());
    return SetFolder::place(folder, files, problem);
}

bool sameSet(const SetFolder::Files& a, const SetFolder::Files& b)
{
    for (const QString& name : SetFolder::fileNames()) {
        const auto inA = a.find(name), inB = b.find(name);
        if (inA == a.end() || inB == b.end() || inA->second != inB->second)
            return false;
    }
    return true;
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
    const krossword::SetTitle title = krossword::gradeSetTitle(subject, grade);
    return QString::fromStdString(title.subject + ' ' + title.grade);
}

QJsonObject toJson(const SetAbout& about)
{
    return QJsonObject{{QStringLiteral("name"), about.name},
                       {QStringLiteral("subject"), about.subject},
                       {QStringLiteral("grade"), about.grade},
                       {QStringLiteral("author"), about.author},
                       {QStringLiteral("date"), about.date}};
}

std::optional<SetAbout> fromJson(const QJsonObject& object, QString& problem)
{
    SetAbout about;
    about.name = object.value(QStringLiteral("name")).toString().trimmed();
    about.subject = object.value(QStringLiteral("subject")).toInt();
    about.grade = object.value(QStringLiteral("grade")).toInt();
    about.author = object.value(QStringLiteral("author")).toString().left(MaxNameLength);
    about.date = object.value(QStringLiteral("date")).toString().left(10);
    const bool control = std::any_of(about.name.begin(), about.name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    if (about.name.isEmpty() || about.name.size() > MaxNameLength || control)
        problem = QStringLiteral("to'plam nomi bo'sh, juda uzun yoki boshqaruv belgisi bor");
    else if (!krossword::subjectOfFolder(std::to_string(about.subject)))
        problem = QStringLiteral("fan %1 dan %2 gacha bo'lishi kerak")
                      .arg(krossword::Subjects.front().id)
                      .arg(krossword::Subjects.back().id);
    else if (!krossword::gradeOfFolder(std::to_string(about.grade)))
        problem = QStringLiteral("sinf %1 dan %2 gacha bo'lishi kerak")
                      .arg(krossword::Grades.front())
                      .arg(krossword::Grades.back());
    else
        return about;
    return std::nullopt;
}

std::optional<SetAbout> describe(const QString& setFolder)
{
    if (const std::optional<std::string> description = krossword::readSetFolder(setFolder.toStdString()).bytes.about) {
        const std::optional<krossword::SetAbout> about = krossword::parseAbout(*description);
        if (!about)
            return std::nullopt;
        return SetAbout{QString::fromStdString(about->name), about->subject, about->grade,
                        QString::fromStdString(about->author), QString::fromStdString(about->date)};
    }
    const QFileInfo folder(QDir::cleanPath(QDir(setFolder).absolutePath()));
    const QFileInfo subjectFolder(folder.absolutePath());
    const std::optional<int> grade = krossword::gradeOfFolder(folder.fileName().toStdString());
    const std::optional<int> subject = krossword::subjectOfFolder(subjectFolder.fileName().toStdString());
    if (!grade || !subject
        || QFileInfo(subjectFolder.absolutePath()).fileName().toStdString() != krossword::SetsRoot)
        return std::nullopt;
    return SetAbout{gradeSetName(*subject, *grade), *subject, *grade, {}, {}};
}

std::vector<NamedSet> list(const QString& dataFolder)
{
    std::vector<NamedSet> found;
    const QDir library(libraryOf(dataFolder));
    for (const QString& name : library.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // A folder still being written or moved aside (".<name>.yangi-…") is not a set, on any system.
        if (name.startsWith(QLatin1Char('.')))
            continue;
        const QString folder = library.filePath(name);
        if (!QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(DescriptionFileName)))
            continue;
        if (const std::optional<SetAbout> about = describe(folder))
            found.push_back({folder, *about});
    }
    std::sort(found.begin(), found.end(), [](const NamedSet& a, const NamedSet& b) {
        return std::tuple(a.about.subject, a.about.grade, a.about.name.toLower())
            < std::tuple(b.about.subject, b.about.grade, b.about.name.toLower());
    });
    return found;
}

QString uniqueName(const QString& dataFolder, const QString& wanted)
{
    const std::vector<NamedSet> sets = list(dataFolder);
    const auto taken = [&sets](const QString& name) {
        return std::any_of(sets.begin(), sets.end(),
                           [&name](const NamedSet& set) { return set.about.name.compare(name, Qt::CaseInsensitive) == 0; });
    };
    QString name = wanted;
    // The number goes in place of the name's end where the name is as long as a name may be.
    for (int n = 2; taken(name); ++n)
        name = QStringLiteral("%1 (%2)").arg(wanted.left(MaxNameLength - 7).trimmed()).arg(n);
    return name;
}

bool create(const QString& dataFolder, SetAbout about, const SetFolder::Files& files, NamedSet& made, QString& problem)
{
    about.name = uniqueName(dataFolder, about.name.trimmed());
    if (about.date.isEmpty())
        about.date = QDate::currentDate().toString(Qt::ISODate);
    if (!fromJson(toJson(about), problem))
        return false;
    const QString base = libraryOf(dataFolder) + QLatin1Char('/') + folderNameFor(about.name);
    QString folder = base;
    for (int n = 2; QFileInfo::exists(folder); ++n)
        folder = base + QStringLiteral("-%1").arg(n);
    SetFolder::Files named;
    for (const QString& name : SetFolder::fileNames()) {
        if (!files.count(name)) {
            problem = QStringLiteral("%1 fayli yo'q").arg(name);
            return false;
        }
        named[name] = files.at(name);
    }
    named[QString::fromLatin1(DescriptionFileName)] = QJsonDocument(toJson(about)).toJson(QJsonDocument::Indented);
    if (!SetFolder::place(folder, named, problem))
        return false;
    made = {folder, about};
    return true;
}

bool rename(const NamedSet& set, const QString& name, QString& problem)
{
    SetAbout about = set.about;
    about.name = name.trimmed();
    if (!fromJson(toJson(about), problem))
        return false;
    if (about.name.compare(set.about.name, Qt::CaseInsensitive) != 0
        && uniqueName(QFileInfo(QFileInfo(set.folder).absolutePath()).absolutePath(), about.name) != about.name) {
        problem = QStringLiteral("\"%1\" nomli to'plam bor").arg(about.name);
        return false;
    }
    return writeDescription(set.folder, about, problem);
}

bool remove(const NamedSet& set, QString& problem)
{
    return SetFolder::remove(set.folder, problem);
}

bool giveToGrade(const QString& dataFolder, int subject, int grade, const SetFolder::Files& files,
                 const QString& shippedDataFolder, bool keepReplaced, QString& kept, QString& problem)
{
    kept.clear();
    const QString target = gradeFolder(dataFolder, subject, grade);
    SetFolder::Files current, shipped;
    QString unreadable;
    if (keepReplaced && SetFolder::read(target, current, unreadable) && !sameSet(current, files)
        && !(SetFolder::read(gradeFolder(shippedDataFolder, subject, grade), shipped, unreadable) && sameSet(current, shipped))) {
        bool named = false;
        for (const NamedSet& set : list(dataFolder)) {
            SetFolder::Files other;
            if (set.about.subject == subject && set.about.grade == grade && SetFolder::read(set.folder, other, unreadable)
                && sameSet(current, other))
                named = true;
        }
        NamedSet made;
        const SetAbout old{QStringLiteral("%1 (oldingi)").arg(gradeSetName(subject, grade)), subject, grade, {}, {}};
        if (!named && !create(dataFolder, old, current, made, problem))
            return false;
        if (!named)
            kept = made.about.name;
    }
    SetFolder::Files setFiles;
    for (const QString& name : SetFolder::fileNames())
        if (files.count(name))
            setFiles[name] = files.at(name);
    return SetFolder::place(target, setFiles, problem);
}

bool restoreShipped(const QString& dataFolder, int subject, int grade, const QString& shippedDataFolder,
                    QString& kept, QString& problem)
{
    SetFolder::Files shipped;
    if (!SetFolder::read(gradeFolder(shippedDataFolder, subject, grade), shipped, problem))
        return false;
    return giveToGrade(dataFolder, subject, grade, shipped, shippedDataFolder, true, kept, problem);
}

} // namespace NamedSets
