// The game in progress: starting a set, the check and its progression, the cursor and typing.
#include "Game.h"

#include "PlayableStage.h"
#include "PuzzleSet.h"
#include "SetFiles.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace krossword {

SuccessStep successStep(int solvedCount)
{
    switch (solvedCount) {
    case 1: return {0, 2, Message::Praise};
    case 2: return {1, 3, Message::Praise};
    case 3: return {2, std::nullopt, Message::Victory};
    default: return {std::nullopt, std::nullopt, Message::Praise};
    }
}

namespace {

// The bytes of one file of the set; where it cannot be read whole, the error box's message.
std::string setFileBytes(const std::string& setFolderPath, SetRole role)
{
    SetFileRead read = readSetFile(setFolderPath, role);
    if (read.fault)
        throw fileOpenError(read.fault->path, read.fault->reason);
    return std::move(*read.bytes);
}

} // namespace

LoadedStage loadStage(const std::string& setFolderPath, int stage)
{
    const SetRole role = stageRole(stage);
    const LineBuffer lines(setFileBytes(setFolderPath, role), StageLineCount);
    // A stage that would show a wrong grid or could never be solved is refused as a file that cannot be read.
    if (const std::optional<std::string> reason = unplayableReason(lines, stage))
        throw fileOpenError(FileSystem::fullPath(setFilePath(setFolderPath, setFileName(role))), *reason);
    LoadedStage loaded;
    loaded.stage = stageFromLines(lines);
    if (stage == 1)
        loaded.saying = sayingFromLines(LineBuffer(setFileBytes(setFolderPath, SetRole::Saying), SayingLineCount));
    return loaded;
}

Game::Game(DataRoots roots, FileExists exists) : m_roots(std::move(roots)), m_exists(std::move(exists)) {}

void Game::take(int stage, const LoadedStage& loaded)
{
    m_stage = stage;
    if (loaded.saying)
        m_saying = *loaded.saying;
    m_board.takeStage(loaded.stage);
    m_clues = loaded.stage.clues;
}

Outcome Game::startSet(SetId set)
{
    m_setFolder = setFolderFor(set.subject, set.grade);
    m_setRoot = rootHoldingSet(m_roots, m_setFolder, m_exists);
    Outcome outcome = enterStage(1);
    if (outcome.error)
        return outcome;
    m_solvedCount = 0;
    m_runStart = 1;
    outcome.sayingHidden = true;
    outcome.message = Message::Greeting;
    return outcome;
}

Outcome Game::enterStage(int stage)
{
    Outcome outcome;
    try {
        take(stage, loadStage(setFolderPath(), stage));
    } catch (const FileOpenError& error) {
        outcome.error = error.what();
        return outcome;
    }
    // Before the first success the run begins where the crossword is entered.
    if (m_solvedCount == 0)
        m_runStart = stage;
    outcome.loadedStage = stage;
    return outcome;
}

Outcome Game::check()
{
    Outcome outcome;
    if (!m_board.solved()) {
        outcome.message = Message::Failure;
        outcome.hint = checkHint(m_board);
        return outcome;
    }
    // Saturate rather than overflow: a pupil pressing Ok forever only ever hears praise.
    if (m_solvedCount < std::numeric_limits<int>::max())
        ++m_solvedCount;
    const SuccessStep step = successStep(m_solvedCount);
    outcome.revealedLine = step.sayingLine;
    if (step.nextStage) {
        // successStep numbers the crosswords of a run begun on crossword 1; a run begun elsewhere (the
        // editor's try-out) goes on from there and wraps, so every crossword is played once: 3, 1, 2.
        // A stage that cannot be read leaves the solved board as it was; the count and the line stand.
        const Outcome loaded = enterStage((m_runStart + *step.nextStage - 2) % 3 + 1); // three crosswords a set
        outcome.loadedStage = loaded.loadedStage;
        outcome.error = loaded.error;
        if (outcome.error)
            return outcome;
    }
    outcome.message = step.message;
    return outcome;
}

bool Game::move(Move move)
{
    // A fresh cursor on the row numbers' column stands, as the pupil sees it, on the first column after it:
    // the first key lifts it there without moving it.
    const auto cell = [this] { return std::pair(std::max(m_board.CursorCol, 1), m_board.CursorRow); };
    const auto before = cell();
    m_board.moveCursor(move);
    return cell() != before;
}

bool Game::type(unsigned char typed)
{
    if (!m_board.cursorCellOpen())
        return false;
    std::optional<std::string> text = typedCellText(typed);
    if (!text)
        return false;
    m_board.setCell(m_board.CursorCol, m_board.CursorRow, std::move(*text));
    return true;
}

std::optional<Hint> typedHint(char32_t typed)
{
    // The Cyrillic block and its supplement: Russian, Uzbek Cyrillic (ў, қ, ғ, ҳ) and their neighbours.
    if (typed >= 0x0400 && typed <= 0x052F)
        return Hint::LatinKeyboard;
    return std::nullopt;
}

namespace {

// The capital Caps Lock gives for a lower-case letter of Windows-1252; none for any other byte.
std::optional<unsigned char> capitalOf(unsigned char letter)
{
    if (letter >= 'a' && letter <= 'z')
        return static_cast<unsigned char>(letter - 'a' + 'A');
    // à .. þ but the division sign; š, œ, ž; ÿ.
    if (letter >= 0xE0 && letter <= 0xFE && letter != 0xF7)
        return static_cast<unsigned char>(letter - 0x20);
    switch (letter) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return std::nullopt;
    }
}

} // namespace

std::optional<Hint> checkHint(const Board& board)
{
    bool capitalFound = false;
    for (int row = 0; row < RowCount; ++row)
        for (int col = 0; col < ColCount; ++col) {
            const std::string& text = board.cell(col, row);
            const std::optional<char> answer = rowChar(board.AnswerRows[static_cast<std::size_t>(row)], col);
            if (text.size() == 1 && answer == text[0])
                continue;
            const std::optional<unsigned char> capital =
                answer ? capitalOf(static_cast<unsigned char>(*answer)) : std::nullopt;
            if (text.size() != 1 || !capital || static_cast<unsigned char>(text[0]) != *capital)
                return std::nullopt;
            capitalFound = true;
        }
    return capitalFound ? std::optional<Hint>(Hint::CapsLock) : std::nullopt;
}

std::string cuePath(const DataRoots& roots, Cue cue, const FileExists& exists)
{
    const std::string file = cueFile(cue);
    return underRoot(rootHoldingFile(roots, file, exists), file);
}

std::string Game::cuePath(Cue cue) const
{
    return krossword::cuePath(m_roots, cue, m_exists);
}

} // namespace krossword
