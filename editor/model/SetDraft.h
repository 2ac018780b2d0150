// A puzzle set as the editor holds it: seven words with their given cells and clues a stage, and the
// saying; made from the set's bytes by the set format's rules and written back in the game's format.
#pragma once

#include "crossword/Board.h"
#include "crossword/PuzzleSet.h"

#include <QStringList>

#include <array>
#include <optional>
#include <string>

namespace krossword {

inline constexpr int StageCount = 3;

// One board row: its word (Windows-1252 bytes, a cell each), which of its cells are given ('1') or
// open ('0'), and its clue.
struct WordRow {
    std::string word;
    std::string given;
    std::string clue;
    bool operator==(const WordRow&) const = default;
};

struct StageDraft {
    std::array<WordRow, RowCount> rows;
    bool operator==(const StageDraft&) const = default;
};

struct SetDraft {
    std::array<StageDraft, StageCount> stages;
    SayingText saying;
    bool operator==(const SetDraft&) const = default;
};

// What the bytes of a set give, and every place where the files were not in the game's format.
struct SetReading {
    SetDraft draft;
    QStringList problems; // "krs2.txt, 3-qator: ..." in Uzbek; empty for a set in order
};

// The draft the set's bytes (as readSetFolder read them) give by the set format's rules. Damaged files give
// what can be read, repaired where the format finds them broken: a byte-order mark is dropped, UTF-8 text
// is taken as the letters it spells, missing lines are empty, rows are cut to the board; each such change
// is listed. A file without bytes is listed and taken as empty.
SetReading readSet(const SetBytes& bytes);

// A stage as the game reads it from the file the draft writes.
StageText stageText(const StageDraft& stage);
// The set's four files as the draft writes them (no description).
SetBytes draftBytes(const SetDraft& draft);

// A folder that holds at least one of the set's four files: what the editor opens and the print reads.
bool holdsSet(const QString& folder);
// The set folder a command-line argument names: a file's own folder, a folder without its trailing slash.
QString setFolderOf(const QString& argument);
// The sentence that refuses a folder which is not a set.
QString notASetText(const QString& folder);

// The files that differ between two readings of the set (whether another program or another editor has
// changed them since they were read), as a teacher knows them: "1-krossvord", "hikmat".
QStringList changedFiles(const SetBytes& before, const SetBytes& now);

} // namespace krossword
