// The teacher's own copy of the sets, made on first use.
#include "TeacherFolder.h"

#include "editor/model/SetDraft.h"
#include "folders/DataFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace TeacherFolder {

namespace {

bool holdsSets(const QString& folder)
{
    return QFileInfo(folder + QStringLiteral("/savollar")).isDir();
}

// Copies a folder tree beside its destination first and renames it into place, so that an interrupted
// copy never looks like a whole one.
bool copyTree(const QString& from, const QString& to, QString& problem)
{
    const QString partial = to + QStringLiteral(".yarim");
    QDir(partial).removeRecursively();
    QDirIterator entries(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    bool ok = QDir().mkpath(partial);
    while (ok && entries.hasNext()) {
        const QString source = entries.next();
        const QString target = partial + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        ok = entries.fileInfo().isDir() ? QDir().mkpath(target) : QFile::copy(source, target);
        if (ok && !entries.fileInfo().isDir())
            ok = QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        if (!ok)
            problem = QStringLiteral("Nusxa ko'chirib bo'lmadi: %1 -> %2").arg(source, target);
    }
    if (ok && !QDir().rename(partial, to)) {
        ok = false;
        problem = QStringLiteral("Papkani joyiga qo'yib bo'lmadi: %1").arg(to);
    }
    if (!ok)
        QDir(partial).removeRecursively();
    return ok;
}

} // namespace

QString prepare(QString& problem)
{
    const QString teacher = DataFolders::teacherFolder();
    QString shipped = DataFolders::installedFolder();
    if (!holdsSets(shipped))
        shipped = QDir::currentPath();
    const QString opened = teacher + QStringLiteral("/savollar/1/5");
    if (!holdsSets(shipped)) {
        // Nothing to complete the teacher's sets from: what is there is still theirs to edit.
        if (krossword::holdsSet(opened))
            return opened;
        problem = QStringLiteral("O'yin bilan kelgan to'plamlar topilmadi (%1)").arg(DataFolders::installedFolder());
        return {};
    }
    // Set by set: a folder copied there by hand, or by an older copy, holds only some of them.
    const QDir shippedSets(shipped + QStringLiteral("/savollar"));
    for (const QString& subject : shippedSets.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QString& grade : QDir(shippedSets.filePath(subject)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString from = shippedSets.filePath(subject + QLatin1Char('/') + grade);
            const QString to = teacher + QStringLiteral("/savollar/") + subject + QLatin1Char('/') + grade;
            if (!krossword::holdsSet(from) || krossword::holdsSet(to))
                continue;
            if (!QDir().mkpath(QFileInfo(to).absolutePath())) {
                problem = QStringLiteral("Papka yaratib bo'lmadi: %1").arg(QFileInfo(to).absolutePath());
                return {};
            }
            QDir().rmdir(to); // an empty folder there stands in the way of the whole copy's rename
            if (!copyTree(from, to, problem))
                return {};
        }
    }
    if (!QFileInfo(teacher + QStringLiteral("/sound")).exists() && QFileInfo(shipped + QStringLiteral("/sound")).isDir()
        && !copyTree(shipped + QStringLiteral("/sound"), teacher + QStringLiteral("/sound"), problem))
        return {};
    return opened;
}

} // namespace TeacherFolder
