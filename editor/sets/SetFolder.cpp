// A set folder in memory, checked with the game's reader, and put in place whole.
#include "SetFolder.h"

#include "crossword/PuzzleSet.h"
#include "crossword/SetFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

namespace SetFolder {

namespace {

// A name beside target that no other program run picks at the same time.
QString besideTarget(const QString& target, const QString& kind)
{
    const QFileInfo place(target);
    return place.absolutePath() + QStringLiteral("/.%1.%2-%3")
        .arg(place.fileName(), kind, QUuid::createUuid().toString(QUuid::Id128).left(8));
}

bool writeAll(const QString& folder, const Files& files, QString& problem)
{
    for (const auto& [name, bytes] : files) {
        QSaveFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            problem = QStringLiteral("Faylni yozib bo'lmadi: %1 (%2)").arg(QDir::toNativeSeparators(file.fileName()),
                                                                            file.errorString());
            return false;
        }
    }
    return true;
}

} // namespace

QStringList fileNames()
{
    QStringList names;
    for (const krossword::SetRole role : krossword::SetRoles)
        names << QString::fromLatin1(krossword::setFileName(role));
    return names;
}

bool read(const QString& folder, Files& files, QString& problem)
{
    files.clear();
    const krossword::SetFolderRead read = krossword::readSetFolder(folder.toStdString());
    if (!read.faults.empty()) {
        problem = QStringLiteral("%1 faylini o'qib bo'lmadi")
                      .arg(QDir::toNativeSeparators(QString::fromStdString(read.faults.front().path)));
        return false;
    }
    for (const krossword::SetRole role : krossword::SetRoles)
        files[QString::fromLatin1(krossword::setFileName(role))] = QByteArray::fromStdString(*read.bytes[role]);
    return true;
}

Files fromDraft(const krossword::SetDraft& draft)
{
    Files files;
    const krossword::SetBytes bytes = krossword::draftBytes(draft);
    for (const krossword::SetRole role : krossword::SetRoles)
        files[QString::fromLatin1(krossword::setFileName(role))] = QByteArray::fromStdString(*bytes[role]);
    return files;
}

bool isWholeSet(const Files& files, QString& problem)
{
    for (const QString& name : fileNames()) {
        if (!files.count(name)) {
            problem = QStringLiteral("%1 fayli yo'q").arg(name);
            return false;
        }
    }
    krossword::SetBytes bytes;
    for (const krossword::SetRole role : krossword::SetRoles)
        bytes[role] = files.at(QString::fromLatin1(krossword::setFileName(role))).toStdString();
    const krossword::SetReading reading = krossword::readSet(bytes);
    if (!reading.problems.isEmpty()) {
        problem = reading.problems.first();
        return false;
    }
    return true;
}

bool place(const QString& target, const Files& files, QString& problem)
{
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        problem = QStringLiteral("Papka yaratib bo'lmadi: %1").arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath()));
        return false;
    }
    const QString staged = besideTarget(target, QStringLiteral("yangi"));
    if (!QDir().mkdir(staged)) {
        problem = QStringLiteral("Papka yaratib bo'lmadi: %1").arg(QDir::toNativeSeparators(staged));
        return false;
    }
    if (!writeAll(staged, files, problem)) {
        QDir(staged).removeRecursively();
        return false;
    }
    // A folder cannot be renamed over another on every system: the old one steps aside first.
    const bool hadOld = QFileInfo::exists(target);
    const QString old = besideTarget(target, QStringLiteral("eski"));
    if (hadOld && !QDir().rename(target, old)) {
        QDir(staged).removeRecursively();
        problem = QStringLiteral("Eski papkani almashtirib bo'lmadi: %1").arg(QDir::toNativeSeparators(target));
        return false;
    }
    if (!QDir().rename(staged, target)) {
        if (hadOld)
            QDir().rename(old, target);
        QDir(staged).removeRecursively();
        problem = QStringLiteral("Papkani joyiga qo'yib bo'lmadi: %1").arg(QDir::toNativeSeparators(target));
        return false;
    }
    if (hadOld)
        QDir(old).removeRecursively();
    return true;
}

bool remove(const QString& target, QString& problem)
{
    const QString gone = besideTarget(target, QStringLiteral("ochirilgan"));
    if (!QDir().rename(target, gone)) {
        problem = QStringLiteral("Papkani o'chirib bo'lmadi: %1").arg(QDir::toNativeSeparators(target));
        return false;
    }
    QDir(gone).removeRecursively();
    return true;
}

} // namespace SetFolder
