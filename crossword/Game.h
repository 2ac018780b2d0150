// The game in progress: the set being played and its stage, the board with its one cursor, the saying and
// which of its lines are revealed, and SolvedCount. The pupil's intents come in; what each did comes back
// as a value for the screen to show.
#pragma once

#include "Board.h"
#include "Catalogue.h"
#include "Feedback.h"
#include "PlayFolder.h"

#include <array>
#include <optional>
#include <string>

// Sets boards up that no key gives, for tests and benchmarks.
struct BoardSetUp;

namespace krossword {

// What one success does, by the number of successes so far in the set (after counting this one).
struct SuccessStep {
    std::optional<int> sayingLine; // 0..2: the saying line to reveal
    std::optional<int> nextStage;  // 2 or 3: the stage to load
    Message message;
};
SuccessStep successStep(int solvedCount);

// One stage file as read, and for stage 1 also the saying. Throws FileOpenError before anything is returned,
// also for a stage file the game refuses to play (unplayableReason), with the reason in place of the system's.
struct LoadedStage {
    StageText stage;
    std::optional<SayingText> saying;
};
LoadedStage loadStage(const std::string& setFolderPath, int stage);

// The file of a cue, from the first data folder that holds it (the first data folder where none does).
std::string cuePath(const DataRoots& roots, Cue cue, const FileExists& exists = regularFileExists);

// The hint for a typed character that the board cannot take: a Cyrillic letter, which only a Cyrillic
// keyboard layout gives. Characters are Unicode code points.
std::optional<Hint> typedHint(char32_t typed);
// The hint of a check that finds a wrong board: Caps Lock, when every cell that differs holds the capital of
// its lower-case answer letter, so that the board would be right in lower case.
std::optional<Hint> checkHint(const Board& board);

// What starting a set or a check did, to be shown in this order: the saying line revealed, the stage put on
// the board, the saying hidden again, then the message, unless an error came first and ended the intent.
struct Outcome {
    std::optional<int> revealedLine;
    std::optional<int> loadedStage;
    bool sayingHidden = false;
    std::optional<Message> message;
    // Shown beneath the message, and gone with it.
    std::optional<Hint> hint;
    // A set file that could not be read, as the pupil is told; whatever the outcome holds above it was done.
    std::optional<std::string> error;
};

class Game {
public:
    explicit Game(DataRoots roots = {std::string()}, FileExists exists = regularFileExists);

    // Starts a set of the catalogue at stage 1, read from the first data folder holding its folder
    // ("savollar/2/6"). The set folder is taken even when its files cannot be read; then nothing else changes.
    Outcome startSet(SetId set);
    // Loads a stage of the set in play onto the board, the saying with stage 1; a file that cannot be read
    // leaves everything as it was. The check does it for stages 2 and 3; the editor's try-out for any.
    Outcome enterStage(int stage);
    // The check of the Ok button: a wrong board gives the failure message and changes nothing; a right one
    // counts a success, reveals, loads and praises as successStep says.
    Outcome check();
    // An arrow key, or any other key as Move::None. The cursor stays on columns 1..9, rows 0..6; true when
    // it moved to another cell (a fresh cursor on column 0 counts as on column 1).
    bool move(Move move);
    // A typed byte goes into the cursor's cell if that cell is open, as typedCellText stores it (Backspace
    // clears the cell to a space); true when the cell was written.
    bool type(unsigned char typed);

    const std::string& setFolder() const { return m_setFolder; }
    // The full folder of the set in play: its data folder joined to setFolder().
    std::string setFolderPath() const { return underRoot(m_setRoot, m_setFolder); }
    int stage() const { return m_stage; }
    const Board& board() const { return m_board; }
    const std::array<std::string, ClueCount>& clues() const { return m_clues; }
    const SayingText& saying() const { return m_saying; }
    int solvedCount() const { return m_solvedCount; }
    std::string cuePath(Cue cue) const;

private:
    friend struct ::BoardSetUp;

    // Puts a loaded stage on the board; the saying with stage 1.
    void take(int stage, const LoadedStage& loaded);

    DataRoots m_roots;
    FileExists m_exists;
    std::string m_setFolder;
    std::string m_setRoot;
    int m_stage = 0;
    Board m_board;
    std::array<std::string, ClueCount> m_clues;
    SayingText m_saying;
    int m_solvedCount = 0;
    int m_runStart = 1; // the crossword the set's run began on
};

} // namespace krossword
