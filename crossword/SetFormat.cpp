// The set files' format as rules: values and typed findings, no wording.
#include "SetFormat.h"

#include <algorithm>

namespace krossword {

namespace {

std::size_t wantedLines(int stage) { return stage == SayingStage ? SayingLineCount : StageLineCount; }

// The bytes Windows-1252 leaves undefined: no key gives them.
bool undefinedByte(unsigned char byte)
{
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// Š Œ Ž Ÿ, and the Latin-1 capitals but the multiplication sign.
bool highCapital(unsigned char byte)
{
    return byte == 0x8A || byte == 0x8C || byte == 0x8E || byte == 0x9F
        || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7);
}

// The code page's letters above ASCII: ƒ ˆ š œ ž ª µ º and the Latin-1 small letters but the division sign.
bool highLetter(unsigned char byte)
{
    return highCapital(byte) || byte == 0x83 || byte == 0x88 || byte == 0x9A || byte == 0x9C || byte == 0x9E
        || byte == 0xAA || byte == 0xB5 || byte == 0xBA || (byte >= 0xDF && byte != 0xF7);
}

// A row shorter than the board leaves cells without their text; characters after the tenth never reach it.
void checkRowLength(const std::string& text, FormatKind shortKind, FormatKind longKind, int stage, int row, int line,
                    std::vector<FormatFinding>& findings)
{
    const std::size_t cols = static_cast<std::size_t>(ColCount);
    if (text.size() < cols)
        findings.push_back({shortKind, Severity::Error, stage, line, row, text.size(), {}});
    if (text.size() > cols)
        findings.push_back({longKind, Severity::Warning, stage, line, row, text.size(), {}});
}

// One row of the grid: its answer line and its mask line, as far as the file has them. Returns whether the
// mask opens any cell.
bool checkRow(const StageText& stage, int stageNumber, int row, std::size_t lineCount,
              std::vector<FormatFinding>& findings)
{
    const std::string& answers = stage.answerRows[static_cast<std::size_t>(row)];
    const std::string& mask = stage.maskRows[static_cast<std::size_t>(row)];
    const auto present = [&](int line) { return static_cast<std::size_t>(line) <= lineCount; };

    if (present(answerLine(row)))
        checkRowLength(answers, FormatKind::ShortAnswer, FormatKind::LongAnswer, stageNumber, row,
                       answerLine(row), findings);
    if (!present(maskLine(row)))
        return false;
    checkRowLength(mask, FormatKind::ShortMask, FormatKind::LongMask, stageNumber, row, maskLine(row),
                   findings);

    bool anyOpen = false;
    std::vector<int> badMask, untypeable, offKeyboard, blocked, capitals;
    for (int col = 0; col < ColCount; ++col) {
        const std::optional<char> kind = rowChar(mask, col);
        if (!kind)
            break;
        if (*kind != '0' && *kind != '1')
            badMask.push_back(col);
        if (*kind != '0')
            continue;
        anyOpen = true;
        const std::optional<char> answer = rowChar(answers, col);
        if (!answer)
            continue;
        const auto byte = static_cast<unsigned char>(*answer);
        // The cursor never reaches column 0: an open cell there stays the space loading gave it.
        if (col == 0) {
            if (*answer != ' ')
                findings.push_back({FormatKind::OpenColumn0, Severity::Error, stageNumber, maskLine(row), row, 0, {0}});
        } else if (!typeableByte(byte)) {
            untypeable.push_back(col);
        } else if (!onKeyboard(byte)) {
            offKeyboard.push_back(col);
        } else if (blockedCell(std::string_view(&*answer, 1))) {
            blocked.push_back(col);
        } else if (capitalLetter(byte)) {
            capitals.push_back(col);
        }
    }
    const auto add = [&](FormatKind kind, Severity severity, int line, std::vector<int>& columns) {
        if (!columns.empty())
            findings.push_back({kind, severity, stageNumber, line, row, 0, std::move(columns)});
    };
    add(FormatKind::BadMaskCharacter, Severity::Error, maskLine(row), badMask);
    add(FormatKind::UntypeableAnswer, Severity::Error, answerLine(row), untypeable);
    add(FormatKind::OffKeyboard, Severity::Error, answerLine(row), offKeyboard);
    add(FormatKind::OpenHash, Severity::Error, maskLine(row), blocked);
    add(FormatKind::CapitalAnswer, Severity::Warning, answerLine(row), capitals);
    return anyOpen;
}

} // namespace

std::optional<std::size_t> firstUtf8Sequence(std::string_view line)
{
    const auto continuation = [&](std::size_t at) {
        return at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80;
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto lead = static_cast<unsigned char>(line[i]);
        std::size_t length = 0;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        bool whole = length > 0;
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = continuation(i + k);
        if (whole)
            return i;
    }
    return std::nullopt;
}

bool typeableByte(unsigned char byte)
{
    // Backspace and the other controls clear a cell or store nothing: see typedCellText.
    const std::optional<std::string> stored = typedCellText(byte);
    return !undefinedByte(byte) && stored && *stored == std::string(1, static_cast<char>(byte));
}

bool onKeyboard(unsigned char byte) { return (byte >= 0x20 && byte < 0x7F) || highLetter(byte); }

bool capitalLetter(unsigned char byte) { return (byte >= 'A' && byte <= 'Z') || highCapital(byte); }

TextCheck checkText(const LineBuffer& lines, int stage)
{
    TextCheck check;
    const std::size_t wanted = wantedLines(stage);
    const std::size_t count = lines.lineCount();
    // A stage short of lines cannot be solved; a saying short of lines shows them empty.
    if (count < wanted)
        check.findings.push_back({FormatKind::MissingLines, stage == SayingStage ? Severity::Warning : Severity::Error,
                                  stage, static_cast<int>(count) + 1, -1, count, {}});

    std::size_t lastFilled = 0;
    for (std::size_t i = wanted; i < count; ++i)
        if (!lines.line(i).empty())
            lastFilled = i + 1;
    if (lastFilled > wanted)
        check.findings.push_back({FormatKind::ExtraLines, Severity::Warning, stage, static_cast<int>(wanted) + 1, -1,
                                  lastFilled - wanted, {}});

    // Once for the mark and once for UTF-8: every odd byte the game would show follows from them.
    if (lines.line(0).starts_with(ByteOrderMark)) {
        check.findings.push_back({FormatKind::ByteOrderMark, Severity::Error, stage, 1, -1, 0, {}});
        check.singleBytes = false;
    }
    for (std::size_t i = 0; i < std::min(count, wanted); ++i) {
        const std::string_view line = lines.line(i);
        const std::size_t skipped = i == 0 && line.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
        if (const std::optional<std::size_t> at = firstUtf8Sequence(line.substr(skipped))) {
            check.findings.push_back({FormatKind::Utf8, Severity::Error, stage, static_cast<int>(i) + 1, -1,
                                      skipped + *at, {}});
            check.utf8 = true;
            check.singleBytes = false;
            break;
        }
    }
    return check;
}

std::vector<FormatFinding> checkGrid(const StageText& stage, int stageNumber, std::size_t lineCount)
{
    std::vector<FormatFinding> findings;
    bool anyOpen = false;
    for (int row = 0; row < RowCount; ++row)
        anyOpen = checkRow(stage, stageNumber, row, lineCount, findings) || anyOpen;
    if (!anyOpen && lineCount >= static_cast<std::size_t>(2 * RowCount))
        findings.push_back({FormatKind::NoOpenCell, Severity::Warning, stageNumber, 0, -1, 0, {}});
    return findings;
}

SetPlace placeOfLine(int stage, int line)
{
    if (line <= 0)
        return {PlacePart::File, stage, 0};
    if (stage == SayingStage)
        return {PlacePart::SayingLine, stage, line - 1};
    if (line > StageLineCount)
        return {PlacePart::PastEnd, stage, line};
    if (line > 2 * RowCount)
        return {PlacePart::Clue, stage, line - 1 - 2 * RowCount};
    if (line > RowCount)
        return {PlacePart::Mask, stage, line - 1 - RowCount};
    return {PlacePart::Word, stage, line - 1};
}

StageRead readStage(const LineBuffer& lines, int stage)
{
    TextCheck text = checkText(lines, stage);
    StageRead read{stageFromLines(lines), std::move(text.findings)};
    if (text.singleBytes) {
        std::vector<FormatFinding> grid = checkGrid(read.stage, stage, lines.lineCount());
        read.findings.insert(read.findings.end(), grid.begin(), grid.end());
    }
    return read;
}

SayingRead readSaying(const LineBuffer& lines)
{
    return {sayingFromLines(lines), checkText(lines, SayingStage).findings};
}

} // namespace krossword
