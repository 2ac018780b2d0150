// The set checker: reads puzzle set folders, or a set held in memory, with the game's own reader and
// reports what breaks them: the set format's findings in a teacher's words, and the rules of captions,
// words and folders.
#pragma once

#include "FindingKinds.h"

#include "crossword/Board.h"
#include "crossword/PuzzleSet.h"
#include "crossword/SetFiles.h"
#include "crossword/SetFormat.h"

#include <QFont>

#include <optional>
#include <string>
#include <vector>

namespace krossword {

// One thing found in a set: its kind, the set folder it is in (empty for a set held in memory) and its place
// in the set, and what it means to a teacher.
struct Finding {
    FindingKind kind;
    Severity severity;
    std::string folder;
    SetPlace place;
    std::string message;
};

// Where a finding is, as a teacher names it: "savollar/1/7, 2-krossvord, 4-qator savoli", "savollar/3/5,
// hikmat, 2-qator"; a finding on the set itself names the folder.
std::string placeText(const SetPlace& place);
std::string findingPlace(const Finding& finding);

// "place: xato: message".
std::string formatFinding(const Finding& finding);

class SetChecker {
public:
    // Measures captions with the crossword screen's label font, so a QGuiApplication must exist.
    SetChecker();

    // Every finding for the four files of one set folder, file by file in the order the game reads them;
    // or the one finding on the folder itself where it holds no set of the game's or the editor's.
    std::vector<Finding> checkSet(const std::string& setFolder) const;

    // Every finding for a set held in memory as the bytes of its files, as an editor holds it before saving:
    // the same rules in the same order, without a folder. A role without bytes is a missing file.
    std::vector<Finding> checkBytes(const SetBytes& bytes) const;

private:
    std::vector<Finding> check(const std::string& folder, const SetBytes& bytes,
                               const std::vector<FileFault>& faults) const;
    // The stage as read where its text is worth reading on: whole lines of single bytes.
    std::optional<StageText> checkStage(const std::string& folder, int stage, const LineBuffer& lines,
                                        std::vector<Finding>& findings) const;
    void checkSaying(const std::string& folder, const LineBuffer& lines, std::vector<Finding>& findings) const;

    QFont m_labelFont;
};

} // namespace krossword
