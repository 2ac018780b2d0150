// The game in progress: starting a set, the check and its progression, the cursor and typing.
#include "Game.h"

#include "PlayableStage.h"
#include "PuzzleSet.h"
#include "SetFiles.h"
#include "platform/FileSystem.h"

#include <limits>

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

Outcome Game::startSet(const std::string& setFolder)
{
    m_setFolder = setFolder.empty() ? std::string(DefaultSetFolder) : setFolder;
    m_setRoot = rootHoldingSet(m_roots, m_setFolder, m_exists);
    Outcome outcome = enterStage(1);
    if (outcome.error)
        return outcome;
    m_solvedCount = 0;
    m_revealed = {};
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
    outcome.loadedStage = stage;
    return outcome;
}

Outcome Game::check()
{
    Outcome outcome;
    if (!m_board.solved()) {
        outcome.message = Message::Failure;
        return outcome;
    }
    // Saturate rather than overflow: a pupil pressing Ok forever only ever hears praise.
    if (m_solvedCount < std::numeric_limits<int>::max())
        ++m_solvedCount;
    const SuccessStep step = successStep(m_solvedCount);
    if (step.sayingLine) {
        m_revealed[static_cast<std::size_t>(*step.sayingLine)] = true;
        outcome.revealedLine = step.sayingLine;
    }
    if (step.nextStage) {
        // A stage that cannot be read leaves the solved board as it was; the count and the line stand.
        const Outcome loaded = enterStage(*step.nextStage);
        outcome.loadedStage = loaded.loadedStage;
        outcome.error = loaded.error;
        if (outcome.error)
            return outcome;
    }
    outcome.message = step.message;
    return outcome;
}

void Game::move(Move move)
{
    m_board.moveCursor(move);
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

std::string cuePath(const DataRoots& roots, Cue cue, const FileExists& exists)
{
    const char* file = cueFile(cue);
    if (!file)
        return {};
    return underRoot(rootHoldingFile(roots, file, exists), file);
}

std::string Game::cuePath(Cue cue) const
{
    return krossword::cuePath(m_roots, cue, m_exists);
}

} // namespace krossword
