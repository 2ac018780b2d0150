// The set checker: reads puzzle set folders, or a set held in memory, with the game's own reader and
// reports what breaks them: the set format's findings in a teacher's words, and the rules of captions,
// words and folders.
#pragma once

#include "crossword/Board.h"
#include "crossword/PuzzleSet.h"
#include "crossword/SetFiles.h"
#include "crossword/SetFormat.h"

#include <QFont>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace krossword {

// One thing found in a set file. Lines count from 1, as an editor shows them; 0 means the whole file.
struct Finding {
    Severity severity;
    std::string path;
    int line;
    std::string message;
};

// Where a finding is, as a teacher names it: "savollar/1/7, 2-krossvord, 4-qator savoli", "savollar/3/5,
// hikmat, 2-qator"; a finding on a folder, or on a file of no set, names the path.
std::string findingPlace(const Finding& finding);

// "place: xato: message".
std::string formatFinding(const Finding& finding);

class SetChecker {
public:
    // Measures captions with the crossword screen's label font, so a QGuiApplication must exist.
    SetChecker();

    // Every finding for the four files of one set folder, file by file in the order the game reads them;
    // or the one finding on the folder itself where the game cannot read a set from it.
    std::vector<Finding> checkSet(const std::string& setFolder) const;

    // Every finding for a set held in memory as the bytes of its files, as an editor holds it before saving:
    // the same rules in the same order, each finding's path the file's name. A role without bytes is a
    // missing file.
    std::vector<Finding> checkBytes(const SetBytes& bytes) const;

private:
    // A set file's path as the findings name it, and its lines; where they cannot be read, nothing, and a
    // finding says why.
    struct FileLines {
        std::string path;
        std::optional<LineBuffer> lines;
    };
    using ReadFile = std::function<FileLines(SetRole role, std::vector<Finding>& findings)>;
    std::vector<Finding> checkEach(const ReadFile& read) const;
    // The stage as read where its text is worth reading on: whole lines of single bytes.
    std::optional<StageText> checkStage(int stage, const std::string& path, const LineBuffer& lines,
                                        std::vector<Finding>& findings) const;
    void checkSaying(const std::string& path, const LineBuffer& lines, std::vector<Finding>& findings) const;

    QFont m_labelFont;
};

} // namespace krossword
