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
        return rowPlace(found, "mask") + " has a character other than 0 and 1 in column "
            + std::to_string(found.columns.front());
    case FormatKind::OpenColumn0:
        return rowPlace(found, "mask") + " opens column 0, which the cursor never reaches";
    case FormatKind::UntypeableAnswer:
        return rowPlace(found, "answer") + " has an open cell no key can fill, in column "
            + std::to_string(found.columns.front());
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> unplayableReason(const LineBuffer& lines, int stage)
{
    // The grid is checked whatever the text: UTF-8 in a clue alone leaves the rows as they are.
    std::vector<FormatFinding> findings = checkText(lines, stage).findings;
    const std::vector<FormatFinding> grid = checkGrid(stageFromLines(lines), stage, lines.lineCount());
    findings.insert(findings.end(), grid.begin(), grid.end());
    for (const FormatFinding& found : findings)
        if (std::optional<std::string> reason = stopping(found))
            return reason;
    return std::nullopt;
}

} // namespace krossword
