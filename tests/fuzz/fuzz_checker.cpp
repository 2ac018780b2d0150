// krossword-check on one set folder made of the fuzzer's bytes: krs1.txt, krs2.txt, krs3.txt and
// hikmat.txt, cut apart at each NUL 0xFF pair; a part that is not there is a missing file. Whatever the
// files hold, the checker ends with a summary, and a set it passes without an error can be played
// through by typing its answers.
#include "FuzzCheck.h"
#include "CheckCommand.h"
#include "ScratchFolder.h"
#include "SetChecker.h"
#include "SolveBoard.h"
#include "crossword/Game.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

using namespace krossword;

namespace {

constexpr std::string_view Separator{"\0\xff", 2};

std::string g_folder;

// Loads the three stages in turn on one board, typing every open answer as a pupil would.
bool playedThrough()
{
    Board board;
    for (int stageNumber = 1; stageNumber <= 3; ++stageNumber) {
        board.takeStage(loadStage(g_folder, stageNumber).stage);
        typeAnswers(board);
        if (!board.solved())
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    // The checker reads a set only from a folder the game would read it from.
    g_folder = scratchFolder("fuzz_checker") + "/savollar/1/5";
    std::filesystem::create_directories(g_folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const char* const names[] = {"krs1.txt", "krs2.txt", "krs3.txt", "hikmat.txt"};
    bool complete = true;
    for (const char* name : names) {
        const std::string path = setFilePath(g_folder, name);
        ::unlink(path.c_str());
        if (rest.data() == nullptr) {
            complete = false;
            continue;
        }
        const std::size_t end = rest.find(Separator);
        std::ofstream(path, std::ios::binary).write(rest.data(), static_cast<std::streamsize>(rest.substr(0, end).size()));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + Separator.size());
    }

    std::ostringstream out, err;
    const int status = runCheck({g_folder}, out, err);
    FUZZ_CHECK(status == 0 || status == 1);
    FUZZ_CHECK(err.str().empty());
    FUZZ_CHECK(out.str().find("1 ta to'plam tekshirildi: ") != std::string::npos);
    if (status == 0) {
        FUZZ_CHECK(complete);
        if (!playedThrough()) {
            std::fputs(out.str().c_str(), stderr);
            FUZZ_CHECK(!"a set the checker passes can be played through");
        }
    }
    return 0;
}
