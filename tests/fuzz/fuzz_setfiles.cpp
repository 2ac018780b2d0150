// The line reader on any bytes: lines hold no line ends and give the text back, a line limit only cuts
// the tail, and the one reader gives a file on disk back as the same bytes. The format's reading of the same
// lines gives the game's values and findings that point inside the file and the grid, and a stage the game
// does not refuse is solved by typing its open answers, whatever an earlier stage left on the board. The
// whole set parsed from the bytes in every role (and as its description) gives the same values, and a
// description it takes keeps the editor's rules.
#include "FuzzCheck.h"
#include "ScratchFolder.h"
#include "SolveBoard.h"
#include "crossword/Catalogue.h"
#include "crossword/PlayableStage.h"
#include "crossword/PuzzleSet.h"
#include "crossword/SetFiles.h"
#include "crossword/SetFormat.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

using namespace krossword;

namespace {

// CR LF and a lone CR both become LF, the one line end left.
std::string withLineFeeds(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A finding's place is a line the file has or the first one it lacks, and a row's finding is on that row.
void checkPlaces(const std::vector<FormatFinding>& findings, int stage, std::size_t lineCount)
{
    for (const FormatFinding& found : findings) {
        FUZZ_CHECK(found.stage == stage);
        FUZZ_CHECK(found.line >= 0 && static_cast<std::size_t>(found.line) <= lineCount + 1);
        FUZZ_CHECK(found.row >= -1 && found.row < RowCount);
        if (found.row >= 0)
            FUZZ_CHECK(found.line == answerLine(found.row) || found.line == maskLine(found.row));
        for (const int col : found.columns)
            FUZZ_CHECK(col >= 0 && col < ColCount);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LineBuffer lines(text);

    std::string joined;
    for (std::size_t i = 0; i < lines.lineCount(); ++i) {
        const std::string& line = lines.line(i);
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
        if (i > 0)
            joined += '\n';
        joined += line;
    }
    const std::string expected = withLineFeeds(text);
    if (!expected.empty() && expected.back() == '\n')
        joined += '\n';
    FUZZ_CHECK(joined == expected);
    FUZZ_CHECK(lines.line(lines.lineCount()).empty());
    FUZZ_CHECK(lines.line(SIZE_MAX).empty());

    const StageRead stage = readStage(lines, 1);
    const StageText loaded = stageFromLines(lines);
    FUZZ_CHECK(stage.stage.answerRows == loaded.answerRows && stage.stage.maskRows == loaded.maskRows
               && stage.stage.clues == loaded.clues);
    checkPlaces(stage.findings, 1, lines.lineCount());
    if (!unplayableReason(lines, 1)) {
        Board board;
        for (int row = 0; row < RowCount; ++row)
            for (int col = 0; col < ColCount; ++col)
                board.setCell(col, row, "?");
        board.takeStage(loaded);
        forEachOpenAnswer(board, [&board](int col, int row, char answer) {
            if (std::optional<std::string> typed = typedCellText(static_cast<unsigned char>(answer)))
                board.setCell(col, row, std::move(*typed));
        });
        FUZZ_CHECK(board.solved());
    }
    const SayingRead saying = readSaying(lines);
    FUZZ_CHECK(saying.saying == sayingFromLines(lines));
    checkPlaces(saying.findings, SayingStage, lines.lineCount());

    const std::size_t limit = size > 0 ? data[0] % 32 : 0;
    const LineBuffer cut(text, limit);
    FUZZ_CHECK(cut.lineCount() == std::min(limit, lines.lineCount()));
    for (std::size_t i = 0; i < limit + 1; ++i)
        FUZZ_CHECK(cut.line(i) == (i < limit ? lines.line(i) : std::string()));

    const std::string folder = scratchFolder("fuzz_setfiles");
    std::ofstream(folder + "/krs1.txt", std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    const SetFileRead read = readSetFile(folder, SetRole::Stage1);
    FUZZ_CHECK(read.bytes && !read.fault && *read.bytes == text);

    SetBytes bytes;
    for (const SetRole role : SetRoles)
        bytes[role] = std::string(text);
    bytes.about = std::string(text);
    const SetParse parse = parseSet(bytes);
    for (int s = 1; s <= 3; ++s) {
        const StageText& parsed = parse.set.stages[static_cast<std::size_t>(s - 1)];
        FUZZ_CHECK(parsed.answerRows == loaded.answerRows && parsed.maskRows == loaded.maskRows
                   && parsed.clues == loaded.clues);
    }
    FUZZ_CHECK(parse.set.saying == saying.saying);
    if (const std::optional<SetAbout>& about = parse.set.about) {
        FUZZ_CHECK(!about->name.empty() && about->name.size() <= 4 * 80);
        FUZZ_CHECK(subjectOfFolder(std::to_string(about->subject)) && gradeOfFolder(std::to_string(about->grade)));
        FUZZ_CHECK(about->date.size() <= 4 * 10 && about->author.size() <= 4 * 80);
    }
    return 0;
}
