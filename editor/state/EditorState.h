// The editor's state as one value: the set as it will be saved, what each of the 45 fields shows and why
// a field's text is refused, and the checker's findings on the set. The pages render it, the actions in
// EditorActions make the next one, and the history keeps the ones before.
#pragma once

#include "editor/model/SetDraft.h"

#include "crossword/SetFormat.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace krossword {

// The tab of the saying's page: the crosswords' pages are 0..2.
inline constexpr int SayingTab = StageCount;

enum class FieldKind { Word, Clue, Saying };

// A field of the pages: a row's word or clue on a crossword's page, or a line of the saying (stage 0).
struct FieldId {
    FieldKind kind = FieldKind::Word;
    int stage = 0; // 0..2
    int row = 0;   // the board's row, or the saying's line
    bool operator==(const FieldId&) const = default;
};

// Every field, in the pages' order: a crossword's rows one by one (word, then clue), then the saying.
inline constexpr int FieldCount = 2 * StageCount * RowCount + SayingLineCount;
std::size_t fieldIndex(const FieldId& field);
FieldId fieldAt(std::size_t index);

// How a field is named to the teacher and to a screen reader: "1-krossvord, 2-so'z", "3-krossvord,
// 7-savol", "Hikmat, 1-qator".
QString fieldName(const FieldId& field);
// The page a field is on.
int pageOf(const FieldId& field);
// The field that shows a place of the set, where one does: a word's mask is the word's field.
std::optional<FieldId> fieldOfPlace(const SetPlace& place);

// One line of the findings list: what is wrong, and the field to go to where it is on one.
struct ListedFinding {
    QString text;
    std::optional<FieldId> field;
    Severity severity = Severity::Error;
    bool operator==(const ListedFinding&) const = default;
};

using FieldTexts = std::array<QString, FieldCount>;

struct EditorState {
    // What is saved, printed and tried, while no field is refused.
    SetDraft draft;
    // What each field shows, as typed.
    FieldTexts texts;
    // Why a field's text cannot be kept (the draft keeps an older one there); empty where it is kept.
    FieldTexts refusals;
    // The checker's findings on the draft.
    std::vector<ListedFinding> findings;
    bool operator==(const EditorState&) const = default;
};

// A set as it was read: the fields show its texts, nothing refused, nothing checked yet.
EditorState stateOf(const SetDraft& draft);

// What stops the set from being saved, printed or tried in the game: the first refused field, in the
// pages' order (its why is in refusals), while the draft holds an older text there.
std::optional<FieldId> firstRefused(const EditorState& state);
int checkerErrors(const EditorState& state);

// Everything the findings list shows, in its order: the refused fields, what was repaired or left out of
// the files as they were read, then the checker's findings.
std::vector<ListedFinding> listedFindings(const EditorState& state, const QStringList& readProblems);

// The crossword as the pupil sees it at the start; a row whose typed word is refused is shown empty,
// never as its older or a cut-off word.
StageText previewOf(const EditorState& state, int stage);
bool wordRefused(const EditorState& state, int stage, int row);

} // namespace krossword
