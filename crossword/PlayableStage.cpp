// Which stage files the game refuses to play, and the reason the pupil is told.
#include "PlayableStage.h"

#include "SetFormat.h"

namespace krossword {

namespace {

// "1 line", "13 lines".
std::string counted(std::size_t count, const std::string& what)
{
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

// "Line 9 (mask row 2)": the file's line counted from 1, the grid's row too.
std::string rowPlace(const FormatFinding& found, const char* kind)
{
    return "Line " + std::to_string(found.line) + " (" + kind + " row " + std::to_string(found.row + 1) + ")";
}

// "character 5": a place in a row's text, counted from 1 as the lines and rows are.
std::string characterPlace(int column)
{
    return "character " + std::to_string(column + 1);
}

std::string shortRow(const FormatFinding& found, const char* kind)
{
    return rowPlace(found, kind) + " has " + counted(found.count, "character") + ", fewer than the "
        + std::to_string(ColCount) + " cells of a row";
}

// The reason for a finding that stops play: one that shows a wrong grid or leaves a cell that can never be
// right. A warning never stops it, nor an open cell whose answer a pupil can type, however unusual.
std::optional<std::string> stopping(const FormatFinding& found)
{
    switch (found.kind) {
    case FormatKind::MissingLines:
        // Without its clue lines a stage still plays; without its rows it cannot.
        if (found.count >= static_cast<std::size_t>(2 * RowCount))
            return std::nullopt;
        return "The file has " + counted(found.count, "line") + ", fewer than the " + std::to_string(2 * RowCount)
            + " answer and mask rows of a stage";
    case FormatKind::ByteOrderMark:
        return std::string("The file begins with a UTF-8 byte-order mark, which would shift row 1");
    case FormatKind::Utf8:
        if (found.line > 2 * RowCount)
            return std::nullopt;
        return "Line " + std::to_string(found.line) + " is UTF-8, whose letters would take two cells each";
    case FormatKind::ShortAnswer:
        return shortRow(found, "answer");
    case FormatKind::ShortMask:
        return shortRow(found, "mask");
    case FormatKind::BadMaskCharacter:
        return rowPlace(found, "mask") + " has a character other than 0 and 1 at "
            + characterPlace(found.columns.front());
    case FormatKind::OpenColumn0:
        return rowPlace(found, "mask") + " opens the first column, which the cursor never reaches";
    case FormatKind::UntypeableAnswer:
        return rowPlace(found, "answer") + " has an open cell no key can fill, at "
            + characterPlace(found.columns.front());
    default:
        return std::nullopt;
    }
}

// A refused file that is no single-byte text at all is named for what it is, not by the first line it upsets.
std::optional<std::string> notSingleByteText(const LineBuffer& lines)
{
    const std::string& first = lines.line(0);
    // The high bytes of ASCII letters: a NUL at every other place, and none between.
    const auto nulsEvery2nd = [&first](std::size_t from) {
        for (std::size_t i = 0; i < first.size(); ++i)
            if ((first[i] == '\0') != (i % 2 == from))
                return false;
        // A short line could hold a NUL by chance.
        return first.size() >= 4;
    };
    if (first.starts_with("\xFF\xFE") || first.starts_with("\xFE\xFF") || nulsEvery2nd(0) || nulsEvery2nd(1))
        return std::string("The file is UTF-16, whose letters take two bytes each");
    for (std::size_t line = 0; line < lines.lineCount() && line < std::size_t(StageLineCount); ++line)
        if (lines.line(line).find('\0') != std::string::npos)
            return std::string("The file is not text: it holds bytes no text file holds");
    return std::nullopt;
}

} // namespace

std::optional<std::string> unplayableReason(const LineBuffer& lines, int stage)
{
    // The grid is checked whatever the text: UTF-8 in a clue alone leaves the rows as they are.
    std::vector<FormatFinding> findings = checkText(lines, stage).findings;
    const std::vector<FormatFinding> grid = checkGrid(stageFromLines(lines), stage, lines.lineCount());
    findings.insert(findings.end(), grid.begin(), grid.end());
    for (const FormatFinding& found : findings)
        if (std::optional<std::string> reason = stopping(found)) {
            if (std::optional<std::string> kind = notSingleByteText(lines))
                return kind;
            return reason;
        }
    return std::nullopt;
}

} // namespace krossword
