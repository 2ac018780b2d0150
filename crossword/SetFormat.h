// The set files' format as rules: a stage file and a saying file read into values, with what breaks them
// as typed findings (a kind, a severity, a place). Wording them is the reader's business.
#pragma once

#include "Board.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krossword {

enum class Severity { Error, Warning };

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The saying's place where a finding names a crossword: stages are 1..3.
inline constexpr int SayingStage = 0;

// Lines of a stage file, counted from 1: a row's word, its mask, and a clue.
inline int answerLine(int row) { return row + 1; }
inline int maskLine(int row) { return RowCount + row + 1; }
inline int clueLine(int clue) { return 2 * RowCount + clue + 1; }

// Where in a set a finding is: the set as a whole, one of its files, a row's word or mask, a clue, a line of
// the saying, or a line of a stage file past the ones the game reads.
enum class PlacePart { Set, File, Word, Mask, Clue, SayingLine, PastEnd };
struct SetPlace {
    PlacePart part = PlacePart::Set;
    int stage = SayingStage; // 1..3, or SayingStage
    int index = 0;           // Word, Mask, Clue: the row 0..6; SayingLine: the line from 0; PastEnd: the line from 1
    bool operator==(const SetPlace&) const = default;
};
// The place that a line of a stage file or of the saying (from 1; 0 for the whole file) shows.
SetPlace placeOfLine(int stage, int line);

enum class FormatKind {
    MissingLines,     // count: the lines the file has
    ExtraLines,       // count: lines after the last wanted one, up to the last that is not empty
    ByteOrderMark,    // the file starts with EF BB BF
    Utf8,             // count: the line's first byte (from 0) that starts a UTF-8 sequence
    ShortAnswer,      // count: the answer row's length, under ColCount: cells without an answer
    LongAnswer,       // count: the answer row's length, over ColCount: characters the game never reads
    ShortMask,        // count: the mask row's length: cells left empty
    LongMask,         // count: the mask row's length
    OpenColumn0,      // the cursor never reaches column 0, and its answer is no space
    BadMaskCharacter, // columns: mask characters that are neither '0' nor '1'
    UntypeableAnswer, // columns: open cells whose answer no key stores
    OffKeyboard,      // columns: open cells whose answer no ordinary keyboard gives
    OpenHash,         // columns: open cells whose answer is the blocked cell's '#'
    CapitalAnswer,    // columns: open cells whose answer needs Shift
    NoOpenCell,       // the stage has nothing for the pupil to type
};

// One finding. line counts from 1 as an editor shows it, 0 for the whole file; row is the grid row
// (0..6) for findings on a row's cells; columns count from 0.
struct FormatFinding {
    FormatKind kind;
    Severity severity;
    int stage; // 1..3, or SayingStage
    int line = 0;
    int row = -1;
    std::size_t count = 0;
    std::vector<int> columns;
    bool operator==(const FormatFinding&) const = default;
};

// What the lines of a file say before their meaning: lines missing or after the last one read, a
// byte-order mark, UTF-8. singleBytes: whole lines of Windows-1252 bytes as the game reads them, so the
// content is worth checking byte by byte (no mark, no UTF-8).
struct TextCheck {
    std::vector<FormatFinding> findings;
    bool utf8 = false;
    bool singleBytes = true;
};
TextCheck checkText(const LineBuffer& lines, int stage);

// The grid of a stage read from a file of lineCount lines: row and mask lengths, mask characters, and
// the open cells a pupil cannot fill.
std::vector<FormatFinding> checkGrid(const StageText& stage, int stageNumber, std::size_t lineCount);

// A stage file and a saying file read as the game reads them, with every format finding. The grid is
// checked only where the text is single bytes: a mark or UTF-8 explains every odd byte that follows.
struct StageRead {
    StageText stage;
    std::vector<FormatFinding> findings;
};
StageRead readStage(const LineBuffer& lines, int stage);

struct SayingRead {
    SayingText saying;
    std::vector<FormatFinding> findings;
};
SayingRead readSaying(const LineBuffer& lines);

// Position (from 0) of the first byte that starts a well-formed UTF-8 sequence of two to four bytes.
std::optional<std::size_t> firstUtf8Sequence(std::string_view line);

// What a Windows-1252 byte is to a pupil at the keyboard. typeable: a key stores it as typed, so an open
// cell can be right; onKeyboard: an ordinary keyboard gives it (printable ASCII, or a letter of the code
// page, which the national layouts have); capital: it needs Shift.
bool typeableByte(unsigned char byte);
bool onKeyboard(unsigned char byte);
bool capitalLetter(unsigned char byte);

} // namespace krossword
