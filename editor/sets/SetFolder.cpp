// A set folder's bytes read whole with the core's reader, and checked with the editor's reading in memory.
#include "SetFolder.h"

#include <QDir>

namespace SetFolder {

namespace {

using namespace krossword;

QString nameOf(SetRole role)
{
    return QString::fromLatin1(setFileName(role));
}

} // namespace

QString faultText(const FileFault& fault)
{
    const QString file = nameOf(fault.role);
    switch (fault.fault) {
    case ReadFault::Missing:
        return QStringLiteral("%1 fayli yo'q").arg(file);
    case ReadFault::NoPermission:
        return QStringLiteral("%1 faylini o'qishga ruxsat yo'q").arg(file);
    case ReadFault::Locked:
        return QStringLiteral("%1 faylini boshqa dastur ushlab turibdi (uni yoping va qayta urining)").arg(file);
    case ReadFault::NotAFile:
        return QStringLiteral("%1 fayl emas").arg(file);
    case ReadFault::TooLarge:
        return QStringLiteral("%1 to'plam fayli uchun juda katta").arg(file);
    case ReadFault::Other:
        break;
    }
    return QStringLiteral("%1 faylini o'qib bo'lmadi (%2)").arg(file, QString::fromStdString(fault.reason));
}

bool read(const QString& folder, SetBytes& bytes, QString& problem)
{
    const SetFolderRead reading = readSetFolder(QDir::cleanPath(folder).toStdString());
    if (!reading.whole()) {
        QStringList faults;
        for (const FileFault& fault : reading.faults)
            faults << faultText(fault);
        if (reading.aboutFault)
            faults << QStringLiteral("%1 faylini o'qib bo'lmadi").arg(QString::fromLatin1(AboutFileName));
        problem = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder), faults.join(QStringLiteral("; ")));
        return false;
    }
    bytes = reading.bytes;
    return true;
}

bool isWholeSet(const SetBytes& bytes, QString& problem)
{
    for (const SetRole role : SetRoles) {
        if (!bytes[role]) {
            problem = QStringLiteral("%1 fayli yo'q").arg(nameOf(role));
            return false;
        }
    }
    const SetReading reading = readSet(bytes);
    if (!reading.problems.isEmpty()) {
        // The reader's words say what it mends when the editor opens the set; here nothing is mended.
        problem = QStringLiteral("o'yin formatida emas, muharrir o'qiganda: \u00ab%1\u00bb").arg(reading.problems.first());
        return false;
    }
    return true;
}

bool sameFiles(const SetBytes& a, const SetBytes& b)
{
    return a.files == b.files;
}

} // namespace SetFolder
