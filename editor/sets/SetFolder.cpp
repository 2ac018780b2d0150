// A set folder's bytes read whole with the core's reader, and checked with the editor's reading in memory.
#include "SetFolder.h"

#include "text/CodePage.h"

#include <QDir>
#include <QStringList>

namespace SetFolder {

namespace {

using namespace krossword;

QString nameOf(SetRole role)
{
    return QString::fromLatin1(setFileName(role));
}

// A finding about the saying carries SayingStage where the others carry a crossword's number, so
// it has to be told apart before stageRole turns that number into a role.
QString fileOf(const FormatFinding& finding)
{
    return nameOf(finding.stage == SayingStage ? SetRole::Saying : stageRole(finding.stage));
}

// Findings count columns from 0 and the teacher counts from 1, so columns 0 and 4 come out as "1,
// 5".
QString columnsOf(const std::vector<int>& columns)
{
    QStringList numbers;
    for (const int column : columns)
        numbers << QString::number(column + 1);
    return numbers.join(QStringLiteral(", "));
}

// A finding the editor's reading would mend, said as what is wrong in the file; nothing for the others.
QString brokenText(const FormatFinding& finding)
{
    const QString file = fileOf(finding);
    const QString line = QStringLiteral("%1, %2-qator").arg(file).arg(finding.line);
    // The saying file has its own line count, so the wanted number depends on which file the
    // finding is about. The messages for missing and extra lines both use it.
    const std::size_t wanted = finding.stage == SayingStage ? SayingLineCount : StageLineCount;
    switch (finding.kind) {
    case FormatKind::ByteOrderMark:
        return QStringLiteral("%1 boshida BOM bor (fayl UTF-8 da saqlangan)").arg(file);
    case FormatKind::Utf8:
        return QStringLiteral("%1 UTF-8 da yozilgan (o'yin Windows-1252 harflarini o'qiydi)").arg(line);
    case FormatKind::MissingLines:
        return QStringLiteral("%1 da %2 ta emas, %3 ta qator bor").arg(file).arg(wanted).arg(finding.count);
    case FormatKind::ExtraLines:
        return QStringLiteral("%1 da %2-qatordan keyin yana qatorlar bor").arg(file).arg(wanted);
    case FormatKind::ShortAnswer:
    case FormatKind::ShortMask:
        // A row with no characters at all gets no text here. isWholeSet then goes on to the next
        // finding, and falls back on the reader's own words if none of them has a text.
        if (finding.count == 0)
            return {};
        return QStringLiteral("%1 qisqa: %2 ta emas, %3 ta belgi").arg(line).arg(ColCount).arg(finding.count);
    case FormatKind::LongAnswer:
    case FormatKind::LongMask:
        return QStringLiteral("%1 uzun: %2 ta emas, %3 ta belgi").arg(line).arg(ColCount).arg(finding.count);
    case FormatKind::BadMaskCharacter:
        return QStringLiteral("%1: niqobda '0' ham, '1' ham emas belgi bor (%2-belgi)").arg(line, columnsOf(finding.columns));
    // An empty string means that this function has nothing to say about the finding, and
    // isWholeSet relies on that to move on. A new FormatKind that the reader would mend needs a
    // case above, or the teacher gets the less exact fallback message.
    default:
        return {};
    }
}

// An open cell whose letter no key gives: a pupil could never finish the crossword. Each such letter by its
// place in the word (column 1 is the first letter) and its byte, shown where it is a visible character.
QString untypeableText(const FormatFinding& finding, const PuzzleSet& set)
{
    if (finding.kind != FormatKind::UntypeableAnswer && finding.kind != FormatKind::OffKeyboard)
        return {};
    // Stages are numbered from 1 and rows from 0, so stage 1 is stages[0] while the row is used as
    // it stands. The message below adds 1 to the row but not to the stage.
    const std::string& answers = set.stages[std::size_t(finding.stage - 1)].answerRows[std::size_t(finding.row)];
    QStringList letters;
    for (const int column : finding.columns) {
        const auto byte = static_cast<unsigned char>(answers[std::size_t(column)]);
        // The byte goes through unsigned char first, so a letter above 0x7F does not become a
        // negative number. The code is padded to two digits: byte 7 is shown as 0x07 and byte 233
        // as 0xE9.
        const QString code = QStringLiteral("0x%1").arg(QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0')));
        letters << (finding.kind == FormatKind::OffKeyboard
                        ? QStringLiteral("%1-harf \"%2\" (%3)").arg(column).arg(CodePage::toUnicode(std::string_view(answers).substr(std::size_t(column), 1)), code)
                        : QStringLiteral("%1-harf (%2)").arg(column).arg(code));
    }
    return QStringLiteral("%1-krossvord, %2-qator so'zida klaviaturadan yozib bo'lmaydigan belgi bor: %3; o'quvchi "
                          "krossvordni yecha olmaydi")
        .arg(finding.stage)
        .arg(finding.row + 1)
        .arg(letters.join(QStringLiteral(", ")));
}

} // namespace

// The known faults get a sentence the teacher can act on. ReadFault::Other leaves the switch for
// the general sentence at the end, which adds the reason the core's reader gave.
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

QStringList faultTexts(const SetFolderRead& read, bool missingCounts)
{
    QStringList texts;
    for (const FileFault& fault : read.faults)
        if (missingCounts || fault.fault != ReadFault::Missing)
            texts << faultText(fault);
    // A fault in the description is reported whatever missingCounts says, since that flag filters
    // the set files' faults alone.
    if (read.aboutFault)
        texts << QStringLiteral("%1 faylini o'qib bo'lmadi").arg(QString::fromLatin1(AboutFileName));
    return texts;
}

// The bytes are handed over after the whole folder has been read, so on failure the caller's bytes
// stay as they were. The problem names all the files that failed, joined with semicolons, so that
// the teacher can deal with them in one go.
bool read(const QString& folder, SetBytes& bytes, QString& problem)
{
    const SetFolderRead reading = readSetFolder(QDir::cleanPath(folder).toStdString());
    if (!reading.whole()) {
        problem = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder),
                                              faultTexts(reading, true).join(QStringLiteral("; ")));
        return false;
    }
    bytes = reading.bytes;
    return true;
}

// Three checks run in order: all files present, nothing the editor's reading would mend, nothing a
// pupil could not type. The first that fails sets problem. On success problem may have been
// overwritten with an empty text, so callers should go by the return value.
bool isWholeSet(const SetBytes& bytes, QString& problem)
{
    for (const SetRole role : SetRoles) {
        if (!bytes[role]) {
            problem = QStringLiteral("%1 fayli yo'q").arg(nameOf(role));
            return false;
        }
    }
    const SetParse parse = parseSet(bytes);
    const std::vector<FormatFinding>& found = parse.findings;
    const SetReading reading = readSet(bytes);
    // The reader's problems decide whether the set is refused, and the format findings supply the
    // wording. A finding without a matching problem therefore does not refuse a set here, though
    // the check for letters below still can.
    if (!reading.problems.isEmpty()) {
        // What is wrong, as the format finds it; the reader's own words say what it would mend.
        for (const FormatFinding& finding : found) {
            problem = brokenText(finding);
            if (!problem.isEmpty())
                return false;
        }
        problem = QStringLiteral("o'yin formatida emas, muharrir o'qiganda: \u00ab%1\u00bb").arg(reading.problems.first());
        return false;
    }
    // This runs after the format check, so the answer rows it quotes are those of the file and not
    // rows the reader has mended.
    for (const FormatFinding& finding : found) {
        problem = untypeableText(finding, parse.set);
        if (!problem.isEmpty())
            return false;
    }
    return true;
}

// The comparison is of raw bytes: two sets that look alike in the editor but differ in line
// endings count as different. The description is held apart from files and so plays no part.
bool sameFiles(const SetBytes& a, const SetBytes& b)
{
    return a.files == b.files;
}

} // namespace SetFolder
