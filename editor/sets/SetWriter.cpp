// The one writer of set folders: staged beside the old set, flushed, marked whole by a rename, then swapped
// in (one exchange where the system has one; else the old set steps aside first, which a start after a
// crash finishes), and the old set removed.
#include "SetWriter.h"

#include "platform/SetDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <vector>

namespace SetWriter {

namespace {

using namespace krossword;

// The names a folder has beside its place while it is written: ".<place>.<kind>-<id>". A staged folder
// is "yangi" while files go in and "tayyor" once they are all on the disk; "eski" is an old set moved
// aside, "ochirilgan" one being removed.
const QString Writing = QStringLiteral("yangi");
const QString Ready = QStringLiteral("tayyor");
const QString Old = QStringLiteral("eski");
const QString Removed = QStringLiteral("ochirilgan");

const QRegularExpression& stagingName()
{
    static const QRegularExpression name(QStringLiteral("^\\.(.+)\\.(yangi|tayyor|eski|ochirilgan)-([0-9a-f]{8})$"));
    return name;
}

// Files other than the set's own that an old folder holds are carried over, if they are few and small.
constexpr qint64 MaxCarriedBytes = 4 * 1024 * 1024;

std::string pathOf(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdString();
}

QString inFolder(const QString& folder, std::string_view name)
{
    return folder + QLatin1Char('/') + QString::fromLatin1(name);
}

QString beside(const QString& target, const QString& kind, const QString& id)
{
    const QFileInfo place(target);
    return place.absolutePath() + QStringLiteral("/.%1.%2-%3").arg(place.fileName(), kind, id);
}

bool isSetFileName(const QString& name)
{
    if (name == QString::fromLatin1(AboutFileName))
        return true;
    return std::any_of(SetRoles.begin(), SetRoles.end(),
                       [&name](SetRole role) { return name == QString::fromLatin1(setFileName(role)); });
}

struct Carried {
    QString name;
    std::string bytes;
};

// What the old folder holds that keeps it from being replaced: the why in Uzbek, and the file.
struct Refused {
    QString why;
    QString path;
};

// What else the old folder holds, to go into the new one; a folder inside cannot be carried.
std::vector<Carried> carriedFiles(const QString& target)
{
    std::vector<Carried> carried;
    qint64 total = 0;
    const QDir old(target);
    for (const QFileInfo& entry : old.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // A set file marked read-only is its owner's word that it stays as it is.
        if (isSetFileName(entry.fileName()) && !entry.isWritable())
            throw Refused{QStringLiteral("fayli faqat o'qish uchun belgilangan"), entry.filePath()};
        if (isSetFileName(entry.fileName()))
            continue;
        total += entry.size();
        QFile file(entry.filePath());
        if (entry.isDir() || entry.isSymLink() || total > MaxCarriedBytes || !file.open(QIODevice::ReadOnly))
            throw Refused{QStringLiteral("papkasida to'plamdan boshqa narsa bor (papka, havola yoki katta fayl), "
                                         "uni yangi papkaga o'tkazib bo'lmaydi"),
                          entry.filePath()};
        const QByteArray bytes = file.readAll();
        carried.push_back({entry.fileName(), bytes.toStdString()});
    }
    return carried;
}

QString causeText(SetDisk::Cause cause)
{
    switch (cause) {
    case SetDisk::Cause::DiskFull:
        return QStringLiteral("diskda joy qolmadi");
    case SetDisk::Cause::NoPermission:
        return QStringLiteral("bu papkaga yozishga ruxsat yo'q");
    case SetDisk::Cause::Locked:
        return QStringLiteral("fayllaridan birini boshqa dastur ushlab turibdi");
    case SetDisk::Cause::Other:
        break;
    }
    return QStringLiteral("tizim xato qaytardi");
}

// The system's own reason (English on Linux, the user's language on Windows) comes last, for whoever helps.
// A set that was on the disk is said to be unchanged; where there was none, nothing was written.
QString failureText(const QString& what, const QString& setName, bool hadOld, const QString& why, const QString& path,
                    const QString& reason)
{
    QString text = QStringLiteral("\"%1\" to'plamini %2 bo'lmadi: %3.\n%4\n\n%5")
                       .arg(setName, what, why,
                            hadOld ? QStringLiteral("Diskdagi to'plam o'zgarmadi.") : QStringLiteral("To'plam diskka yozilmadi."),
                            QDir::toNativeSeparators(path));
    if (!reason.isEmpty())
        text += QStringLiteral(": ") + reason;
    return text;
}

QString failureText(const QString& what, const QString& setName, bool hadOld, const SetDisk::DiskError& error)
{
    return failureText(what, setName, hadOld, causeText(error.cause), QString::fromStdString(error.path),
                       QString::fromUtf8(error.what()));
}

// Why a folder cannot be made: where its nearest existing parent is a folder this user may not write to, no
// permission; otherwise the system gives no cause.
QString unmadeFolderText(const QString& folder)
{
    return mayWrite(folder) ? QStringLiteral("papka yaratib bo'lmadi") : causeText(SetDisk::Cause::NoPermission);
}

QString newId()
{
    return QUuid::createUuid().toString(QUuid::Id128).left(8);
}

// One writer at a time beside the sets of a folder, across editor windows and programs, so that a
// starting editor's recovery never takes another one's staged set for a crash's. A lock that cannot be
// made at all (a full disk) does not stop the write, which then says what stops it.
constexpr int WriteWait = 5000;

class FolderLock {
public:
    // A write waits for another's, which takes milliseconds; a recovery does not wait.
    FolderLock(const QString& parent, int waitMilliseconds) : m_lock(parent + QStringLiteral("/.yozilmoqda.lock"))
    {
        m_lock.setStaleLockTime(60 * 1000);
        m_locked = m_lock.tryLock(waitMilliseconds);
    }
    bool heldByAnother() const { return !m_locked && m_lock.error() == QLockFile::LockFailedError; }

private:
    QLockFile m_lock;
    bool m_locked = false;
};

// A set folder that is a link is written where it leads: the link stays as the teacher made it.
QString realFolder(const QString& folder)
{
    const QFileInfo place(folder);
    return place.isSymLink() && place.exists() ? place.canonicalFilePath() : place.absoluteFilePath();
}

} // namespace

bool replace(const QString& given, const SetBytes& set, const QString& setName, QString& problem)
{
    const QString target = realFolder(given);
    const QString parent = QFileInfo(target).absolutePath();
    const QString id = newId();
    const QString writing = beside(target, Writing, id);
    const QString ready = beside(target, Ready, id);
    const QString old = beside(target, Old, id);
    bool committed = false;
    QString leftOver; // the old set, by then under a staging name
    // A folder that cannot be made holds no set.
    if (!QDir().mkpath(parent)) {
        problem = failureText(QStringLiteral("yozib"), setName, false, unmadeFolderText(parent), parent, {});
        return false;
    }
    const FolderLock lock(parent, WriteWait);
    if (lock.heldByAnother()) {
        problem = failureText(QStringLiteral("yozib"), setName, QFileInfo(target).isDir(),
                              QStringLiteral("boshqa oyna yoki dastur hozir shu yerga yozmoqda"), parent, {});
        return false;
    }
    bool hadOld = false;
    try {
        hadOld = QFileInfo(target).isDir();
        const std::vector<Carried> carried = hadOld ? carriedFiles(target) : std::vector<Carried>{};

        // Each file keeps the permissions the old one had, the folder the old folder's.
        const auto like = [hadOld](const QString& old) { return hadOld ? pathOf(old) : std::string(); };
        SetDisk::makeFolder(pathOf(writing), like(target));
        for (const SetRole role : SetRoles)
            if (const std::optional<std::string>& bytes = set[role])
                SetDisk::writeFile(pathOf(inFolder(writing, setFileName(role))), *bytes, like(inFolder(target, setFileName(role))));
        if (set.about)
            SetDisk::writeFile(pathOf(inFolder(writing, AboutFileName)), *set.about, like(inFolder(target, AboutFileName)));
        for (const Carried& file : carried)
            SetDisk::writeFile(pathOf(writing + QLatin1Char('/') + file.name), file.bytes, like(target + QLatin1Char('/') + file.name));
        SetDisk::syncFolder(pathOf(writing));
        // From here the staged set is whole on the disk, whatever happens next.
        SetDisk::moveFolder(pathOf(writing), pathOf(ready));
        SetDisk::syncFolder(pathOf(parent));

        if (!hadOld) {
            SetDisk::moveFolder(pathOf(ready), pathOf(target));
            committed = true;
        } else if (SetDisk::exchangeFolders(pathOf(ready), pathOf(target))) {
            committed = true;
            // The old set now has the staged name.
            leftOver = ready;
        } else {
            SetDisk::moveFolder(pathOf(target), pathOf(old));
            try {
                SetDisk::moveFolder(pathOf(ready), pathOf(target));
            } catch (const SetDisk::DiskError&) {
                SetDisk::moveFolder(pathOf(old), pathOf(target));
                throw;
            }
            committed = true;
            leftOver = old;
        }
        SetDisk::syncFolder(pathOf(parent));
    } catch (const Refused& refused) {
        problem = failureText(QStringLiteral("yozib"), setName, hadOld, refused.why, refused.path, {});
        return false;
    } catch (const SetDisk::DiskError& error) {
        if (!committed) {
            SetDisk::removeFolder(pathOf(writing));
            SetDisk::removeFolder(pathOf(ready));
            problem = failureText(QStringLiteral("yozib"), setName, hadOld, error);
            return false;
        }
        // Once the new set is in its place it is saved, flushed or not: the system orders the rename
        // before the removal below.
    }
    if (!leftOver.isEmpty())
        SetDisk::removeFolder(pathOf(leftOver));
    return true;
}

bool remove(const QString& target, const QString& setName, QString& problem)
{
    const QString gone = beside(target, Removed, newId());
    // A set folder that is a link loses the link only: where it leads is not the editor's to empty.
    const bool link = QFileInfo(target).isSymLink();
    const FolderLock lock(QFileInfo(target).absolutePath(), WriteWait);
    if (lock.heldByAnother()) {
        problem = failureText(QStringLiteral("o'chirib"), setName, true, QStringLiteral("boshqa oyna yoki dastur hozir shu yerga yozmoqda"),
                              target, {});
        return false;
    }
    try {
        SetDisk::moveFolder(pathOf(target), pathOf(gone));
    } catch (const SetDisk::DiskError& error) {
        problem = failureText(QStringLiteral("o'chirib"), setName, true, error);
        return false;
    }
    try {
        SetDisk::syncFolder(pathOf(QFileInfo(target).absolutePath()));
    } catch (const SetDisk::DiskError&) {
        // The set is gone from its place; what is left of it goes at the next start.
    }
    if (link)
        QFile::remove(gone);
    else
        SetDisk::removeFolder(pathOf(gone));
    return true;
}

bool mayWrite(const QString& folder)
{
    QFileInfo place(folder);
    while (!place.exists() && place.absolutePath() != place.absoluteFilePath())
        place = QFileInfo(place.absolutePath());
    return place.isDir() && place.isWritable();
}

bool isStaging(const QString& folderName)
{
    return stagingName().match(folderName).hasMatch();
}

void recover(const QString& parent)
{
    struct Left {
        QString path;
        QString place;
        QString kind;
    };
    std::vector<Left> left;
    const QDir folder(parent);
    if (!folder.exists())
        return;
    // A write going on now is not a crash's leftover: it is looked at at the next start.
    const FolderLock lock(parent, 0);
    if (lock.heldByAnother())
        return;
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = stagingName().match(name);
        if (match.hasMatch())
            left.push_back({folder.filePath(name), folder.filePath(match.captured(1)), match.captured(2)});
    }
    // A whole staged set goes into an empty place before an old set moved aside would go back there.
    const QStringList order{Writing, Ready, Old, Removed};
    std::sort(left.begin(), left.end(), [&order](const Left& a, const Left& b) { return order.indexOf(a.kind) < order.indexOf(b.kind); });
    for (const Left& entry : left) {
        const bool placeEmpty = !QFileInfo::exists(entry.place);
        try {
            if ((entry.kind == Ready || entry.kind == Old) && placeEmpty) {
                SetDisk::moveFolder(pathOf(entry.path), pathOf(entry.place));
                SetDisk::syncFolder(pathOf(parent));
            } else if (QFileInfo(entry.path).isSymLink()) {
                QFile::remove(entry.path);
            } else {
                SetDisk::removeFolder(pathOf(entry.path));
            }
        } catch (const SetDisk::DiskError&) {
            // Left as it is: never a set in any list, and tried again at the next start.
        }
    }
}

} // namespace SetWriter
