// A set folder's bytes read whole with the core's reader, and checked with the core's parser in memory.
#include "SetFolder.h"

#include <QDir>

#include <algorithm>

namespace SetFolder {

namespace {

using namespace krossword;

QString nameOf(SetRole role)
{
    const std::string_view name = setFileName(role);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The findings that mean the bytes are not as the game's format has them, which the editor repairs when
// it reads them: the cells' own findings are the teacher's business, not damage.
bool needsRepair(FormatKind kind)
{
    switch (kind) {
    case FormatKind::MissingLines:
    case FormatKind::ByteOrderMark:
    case FormatKind::Utf8:
    case FormatKind::ShortAnswer:
    case FormatKind::LongAnswer:
    case FormatKind::ShortMask:
    case FormatKind::LongMask:
    case FormatKind::BadMaskCharacter:
        return true;
    default:
        return false;
    }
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
        if (faults.isEmpty())
            faults << QStringLiteral("%1 faylini o'qib bo'lmadi").arg(QString::fromLatin1(AboutFileName.data(), qsizetype(AboutFileName.size())));
        problem = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder), faults.join(QStringLiteral("; ")));
        return false;
    }
    bytes = reading.bytes;
    return true;
}

SetBytes fromDraft(const SetDraft& draft)
{
    const std::map<std::string, std::string> files = draftFiles(draft);
    SetBytes bytes;
    for (const SetRole role : SetRoles)
        bytes[role] = files.at(std::string(setFileName(role)));
    return bytes;
}

bool isWholeSet(const SetBytes& bytes, QString& problem)
{
    for (const SetRole role : SetRoles) {
        if (!bytes[role]) {
            problem = QStringLiteral("%1 fayli yo'q").arg(nameOf(role));
            return false;
        }
    }
    for (const FormatFinding& finding : parseSet(bytes).findings) {
        if (needsRepair(finding.kind)) {
            const SetRole role = finding.stage == SayingStage ? SetRole::Saying : stageRole(finding.stage);
            problem = finding.line > 0 ? QStringLiteral("%1, %2-qator o'yin formatida emas").arg(nameOf(role)).arg(finding.line)
                                       : QStringLiteral("%1 o'yin formatida emas").arg(nameOf(role));
            return false;
        }
    }
    return true;
}

bool sameFiles(const SetBytes& a, const SetBytes& b)
{
    return a.files == b.files;
}

} // namespace SetFolder
