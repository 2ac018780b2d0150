// A puzzle set as the editor holds it, read with the set format's rules and written in the game's format.
#include "SetDraft.h"

#include "editor/model/WordRules.h"

#include "crossword/SetFormat.h"
#include "text/CodePage.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>


namespace krossword {

namespace {

// line counts from 0 and the message from 1: place("krs1.txt", 7) begins "krs1.txt, 8-qator: ".
QString place(const std::string& fileName, std::size_t line)
{
    return QStringLiteral("%1, %2-qator: ").arg(QString::fromStdString(fileName)).arg(line + 1);
}

// The letters a UTF-8 line spells, where it is UTF-8 and Windows-1252 holds them all.
std::optional<std::string> fromUtf8(const std::string& line)
{
    // In each of the three early returns nullopt means that the caller keeps the line's bytes as
    // they were read.
    if (!firstUtf8Sequence(line))
        return std::nullopt;
    // Stateless makes a sequence cut off at the end of the line an error; otherwise the decoder
    // would hold it back for a next call and report nothing.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(line.data(), qsizetype(line.size())));
    if (decoder.hasError())
        return std::nullopt;
    Typed bytes = lineFromTyped(text);
    if (!bytes.problem.isEmpty())
        return std::nullopt;
    return std::move(bytes.bytes);
}

// The lines of a set file as Windows-1252 text, as many as the game reads, repaired where the set format
// finds its text broken: a byte-order mark dropped, UTF-8 lines taken as the letters they spell. Missing
// lines are empty; lines past the last are not kept. Every repair comes first in problems, then what the
// file's line count means.
std::vector<std::string> readLines(const SetBytes& bytes, SetRole role, const std::vector<FormatFinding>& found,
                                   QStringList& problems)
{
    const std::string fileName(setFileName(role));
    const std::size_t wanted = stageOfRole(role) ? StageLineCount : SayingLineCount;
    std::vector<std::string> lines(wanted);
    if (!bytes[role]) {
        problems << QStringLiteral("%1: fayl yo'q yoki uni o'qib bo'lmadi, bo'sh deb olindi")
                        .arg(QString::fromStdString(fileName));
        return lines;
    }
    const LineBuffer buffer(*bytes[role], wanted);
    for (std::size_t i = 0; i < wanted; ++i)
        lines[i] = buffer.line(i);

    const int stage = stageOfRole(role).value_or(SayingStage);
    QStringList repairs, lineCount;
    for (const FormatFinding& finding : found) {
        if (finding.stage != stage)
            continue;
        switch (finding.kind) {
        case FormatKind::ByteOrderMark:
            lines[0].erase(0, ByteOrderMark.size());
            repairs << place(fileName, 0) + QStringLiteral("fayl boshidagi BOM (EF BB BF) olib tashlandi");
            break;
        case FormatKind::Utf8:
            for (std::size_t i = 0; i < wanted; ++i) {
                if (const std::optional<std::string> letters = fromUtf8(lines[i])) {
                    lines[i] = *letters;
                    repairs << place(fileName, i) + QStringLiteral("UTF-8 da yozilgan, Windows-1252 harflariga o'girildi");
                }
            }
            break;
        case FormatKind::MissingLines:
            lineCount << QStringLiteral("%1: faylda %2 ta emas, %3 ta qator bor: qolganlari bo'sh deb olindi")
                             .arg(QString::fromStdString(fileName))
                             .arg(wanted)
                             .arg(finding.count);
            break;
        case FormatKind::ExtraLines:
            lineCount << QStringLiteral("%1: %2-qatordan keyingi qatorlarni o'yin o'qimaydi, ular saqlanmaydi")
                             .arg(QString::fromStdString(fileName))
                             .arg(wanted);
            break;
        default:
            break;
        }
    }
    problems << repairs << lineCount;
    return lines;
}

// Decoded from Windows-1252, so the message shows letters instead of raw bytes.
QString quoted(const std::string& bytes)
{
    return QLatin1Char('"') + CodePage::toUnicode(bytes) + QLatin1Char('"');
}

// The mask characters that are neither '0' nor '1', by row, as the set format finds them.
std::array<std::vector<int>, RowCount> badMarks(const std::vector<std::string>& lines, int stageNumber)
{
    // The clues stay empty, because only findings about the mask are used here. A row without such
    // a finding keeps an empty list.
    StageText text;
    for (std::size_t r = 0; r < static_cast<std::size_t>(RowCount); ++r) {
        text.answerRows[r] = lines[r];
        text.maskRows[r] = lines[RowCount + r];
    }
    std::array<std::vector<int>, RowCount> marks;
    for (const FormatFinding& found : checkGrid(text, stageNumber, lines.size()))
        if (found.kind == FormatKind::BadMaskCharacter)
            marks[static_cast<std::size_t>(found.row)] = found.columns;
    return marks;
}

// A stage's rows as words with given marks: the word runs from column 1 to the first '#', a mark that is
// not '1' is open. Every row that is not written back as it was read is listed.
StageDraft draftFromLines(const std::vector<std::string>& lines, int stageNumber, QStringList& problems)
{
    const std::string fileName(setFileName(stageRole(stageNumber)));
    const std::array<std::vector<int>, RowCount> unknownMarks = badMarks(lines, stageNumber);
    StageDraft stage;
    for (std::size_t r = 0; r < static_cast<std::size_t>(RowCount); ++r) {
        const std::string& answers = lines[r];
        const std::string& mask = lines[RowCount + r];
        WordRow& row = stage.rows[r];

        for (std::size_t col = 1; col < answers.size() && col < static_cast<std::size_t>(ColCount); ++col) {
            if (answers[col] == '#')
                break;
            row.word += answers[col];
        }
        for (std::size_t i = 0; i < row.word.size(); ++i)
            row.given += i + 1 < mask.size() && mask[i + 1] == '1' ? '1' : '0';
        row.given = fittedGiven(row.word, row.given);
        row.clue = lines[2 * RowCount + r];

        const std::string shownAnswers = answerRow(static_cast<int>(r), row.word);
        if (shownAnswers != answers && !answers.empty())
            problems << place(fileName, r) + QStringLiteral("%1 o'rniga %2 olindi").arg(quoted(answers), quoted(shownAnswers));
        const std::string shownMask = maskRow(row.given);
        if (shownMask != mask && !mask.empty())
            problems << place(fileName, RowCount + r)
                    + QStringLiteral("%1 o'rniga %2 olindi").arg(quoted(mask), quoted(shownMask));
        // Only the word's cells: past the word every cell is blocked whatever its mark.
        for (const int col : unknownMarks[r])
            if (col >= 1 && static_cast<std::size_t>(col) <= row.word.size())
                problems << place(fileName, RowCount + r)
                        + QStringLiteral("%1-belgi '0' ham, '1' ham emas: ochiq katak deb olindi").arg(col + 1);
    }
    return stage;
}

} // namespace

SetReading readSet(const SetBytes& bytes)
{
    // The text's findings (a mark, UTF-8, the line count) are the format's; the grid's are taken again
    // below from the repaired lines.
    const std::vector<FormatFinding> found = parseSet(bytes).findings;
    SetReading reading;
    for (int stage = 0; stage < StageCount; ++stage) {
        const std::vector<std::string> lines = readLines(bytes, stageRole(stage + 1), found, reading.problems);
        reading.draft.stages[static_cast<std::size_t>(stage)] = draftFromLines(lines, stage + 1, reading.problems);
    }
    const std::vector<std::string> saying = readLines(bytes, SetRole::Saying, found, reading.problems);
    for (std::size_t i = 0; i < static_cast<std::size_t>(SayingLineCount); ++i)
        reading.draft.saying[i] = saying[i];
    return reading;
}

// The marks are fitted to the word again here, so a row whose word and marks differ in length can
// still be passed in.
StageText stageText(const StageDraft& stage)
{
    StageText text;
    for (std::size_t r = 0; r < static_cast<std::size_t>(RowCount); ++r) {
        const WordRow& row = stage.rows[r];
        text.answerRows[r] = answerRow(static_cast<int>(r), row.word);
        text.maskRows[r] = maskRow(fittedGiven(row.word, row.given));
        text.clues[r] = row.clue;
    }
    return text;
}

namespace {

// The 21 lines of a stage file and the 3 of the saying, as the game reads them.
std::vector<std::string> stageLines(const StageDraft& stage)
{
    const StageText text = stageText(stage);
    std::vector<std::string> lines(text.answerRows.begin(), text.answerRows.end());
    lines.insert(lines.end(), text.maskRows.begin(), text.maskRows.end());
    lines.insert(lines.end(), text.clues.begin(), text.clues.end());
    return lines;
}

std::vector<std::string> sayingLines(const SayingText& saying)
{
    return {saying.begin(), saying.end()};
}

} // namespace

SetBytes draftBytes(const SetDraft& draft)
{
    SetBytes bytes;
    for (int stage = 0; stage < StageCount; ++stage)
        bytes[stageRole(stage + 1)] = setFileText(stageLines(draft.stages[static_cast<std::size_t>(stage)]));
    bytes[SetRole::Saying] = setFileText(sayingLines(draft.saying));
    return bytes;
}

bool holdsSet(const QString& folder)
{
    for (const SetRole role : SetRoles)
        if (QFileInfo(folder + QLatin1Char('/') + QString::fromStdString(std::string(setFileName(role)))).isFile())
            return true;
    return false;
}

// A file stands for the folder it lies in: "sets/5/krs1.txt" gives the absolute path of "sets/5".
// Anything else is taken as a folder, even one that does not exist, so the result still has to be
// checked with holdsSet.
QString setFolderOf(const QString& argument)
{
    const QFileInfo named(argument);
    return QDir::cleanPath(named.isFile() ? named.absolutePath() : named.absoluteFilePath());
}

QString notASetText(const QString& folder)
{
    return QStringLiteral("\"%1\" krossvord to'plami emas: unda krs1.txt, krs2.txt, krs3.txt va hikmat.txt "
                          "fayllarining birortasi yo'q.")
        .arg(QDir::toNativeSeparators(folder));
}

QStringList changedFiles(const SetBytes& before, const SetBytes& now)
{
    QStringList changed;
    for (const SetRole role : differingRoles(before, now)) {
        const std::optional<int> stage = stageOfRole(role);
        changed << (stage ? QStringLiteral("%1-krossvord").arg(*stage) : QStringLiteral("hikmat"));
    }
    return changed;
}

} // namespace krossword
