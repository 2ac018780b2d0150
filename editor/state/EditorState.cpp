// The editor's state as one value, its fields and what the pages show of it.
#include "EditorState.h"

#include "editor/model/WordRules.h"

#include "text/CodePage.h"

#include <algorithm>

namespace krossword {

namespace {

// A word and a clue for each row: 14 fields for a crossword of 7 rows.
constexpr std::size_t StageFields = 2 * RowCount;

} // namespace

std::size_t fieldIndex(const FieldId& field)
{
    if (field.kind == FieldKind::Saying)
        return StageCount * StageFields + static_cast<std::size_t>(field.row);
    return static_cast<std::size_t>(field.stage) * StageFields + 2 * static_cast<std::size_t>(field.row)
        + (field.kind == FieldKind::Clue ? 1 : 0);
}

// The inverse of fieldIndex, and the two must change together. Index 19 gives 19 % 14 = 5, which
// is odd and so a clue, at stage 19 / 14 = 1 and row 5 / 2 = 2. The index must be below
// FieldCount; it is not checked here.
FieldId fieldAt(std::size_t index)
{
    if (index >= StageCount * StageFields)
        return {FieldKind::Saying, 0, static_cast<int>(index - StageCount * StageFields)};
    const auto inStage = index % StageFields;
    return {inStage % 2 == 0 ? FieldKind::Word : FieldKind::Clue, static_cast<int>(index / StageFields),
            static_cast<int>(inStage / 2)};
}

QString fieldName(const FieldId& field)
{
    // Stages and rows count from 0 in the code and from 1 in the names, hence the + 1 in each.
    switch (field.kind) {
    case FieldKind::Word:
        return QStringLiteral("%1-krossvord, %2-so'z").arg(field.stage + 1).arg(field.row + 1);
    case FieldKind::Clue:
        return QStringLiteral("%1-krossvord, %2-savol").arg(field.stage + 1).arg(field.row + 1);
    case FieldKind::Saying:
        break;
    }
    return QStringLiteral("Hikmat, %1-qator").arg(field.row + 1);
}

int pageOf(const FieldId& field)
{
    // A saying field carries stage 0, which is also the first crossword's page, so the kind has to
    // be tested before the stage is used.
    return field.kind == FieldKind::Saying ? SayingTab : field.stage;
}

std::optional<FieldId> fieldOfPlace(const SetPlace& place)
{
    // A place counts crosswords from 1 and a field from 0; the row index is the same in both.
    const int stage = place.stage - 1;
    switch (place.part) {
    case PlacePart::Word:
    case PlacePart::Mask:
        return FieldId{FieldKind::Word, stage, place.index};
    case PlacePart::Clue:
        return FieldId{FieldKind::Clue, stage, place.index};
    case PlacePart::SayingLine:
        // A line past the last one the editor shows has no field to go to.
        if (place.index < SayingLineCount)
            return FieldId{FieldKind::Saying, 0, place.index};
        break;
    case PlacePart::Set:
    case PlacePart::File:
    case PlacePart::PastEnd:
        break;
    }
    return std::nullopt;
}

namespace {

// A field's bytes in the draft: a row of a crossword, or a line of the saying.
const std::string& fieldBytes(const SetDraft& draft, const FieldId& field)
{
    const auto row = static_cast<std::size_t>(field.row);
    if (field.kind == FieldKind::Saying)
        return draft.saying[row];
    const WordRow& word = draft.stages[static_cast<std::size_t>(field.stage)].rows[row];
    return field.kind == FieldKind::Word ? word.word : word.clue;
}

} // namespace

// Builds the shown texts by decoding the draft's bytes field by field. Refusals and findings stay
// empty, so the checker's findings have to be filled in separately.
EditorState stateOf(const SetDraft& draft)
{
    EditorState state;
    state.draft = draft;
    for (std::size_t i = 0; i < static_cast<std::size_t>(FieldCount); ++i) {
        const FieldId field = fieldAt(i);
        state.texts[i] = CodePage::toUnicode(fieldBytes(draft, field));
    }
    return state;
}

std::optional<FieldId> firstRefused(const EditorState& state)
{
    // The refusals lie in fieldIndex order, so the first one found is also the first on the pages.
    const auto found = std::find_if(state.refusals.begin(), state.refusals.end(),
                                    [](const QString& why) { return !why.isEmpty(); });
    if (found == state.refusals.end())
        return std::nullopt;
    return fieldAt(static_cast<std::size_t>(found - state.refusals.begin()));
}

// Counts only what the checker found. Refused fields are not in this number and have to be asked
// for through firstRefused.
int checkerErrors(const EditorState& state)
{
    return static_cast<int>(std::count_if(state.findings.begin(), state.findings.end(),
                                          [](const ListedFinding& found) { return found.severity == Severity::Error; }));
}

std::vector<ListedFinding> listedFindings(const EditorState& state, const QStringList& readProblems)
{
    std::vector<ListedFinding> listed;
    // Both texts go in with one arg call, so a percent sign followed by a digit in a refusal's
    // reason is not replaced.
    for (std::size_t i = 0; i < state.refusals.size(); ++i)
        if (!state.refusals[i].isEmpty())
            listed.push_back({QStringLiteral("%1 — xato, saqlanmaydi: %2").arg(fieldName(fieldAt(i)), state.refusals[i]),
                              fieldAt(i), Severity::Error});
    // These concern the files as they were read, so they carry no field to go to, and as warnings
    // they do not count as errors.
    for (const QString& problem : readProblems)
        listed.push_back({QStringLiteral("Faylda: %1").arg(problem), std::nullopt, Severity::Warning});
    listed.insert(listed.end(), state.findings.begin(), state.findings.end());
    return listed;
}

// Speaks of the word alone: a refused clue in the same row does not make this true.
bool wordRefused(const EditorState& state, int stage, int row)
{
    return !state.refusals[fieldIndex({FieldKind::Word, stage, row})].isEmpty();
}

StageText previewOf(const EditorState& state, int stage)
{
    // The board as the game would load it, with a refused word's row left empty.
    StageDraft shown = state.draft.stages[static_cast<std::size_t>(stage)];
    // Only the copy's word is cleared. The state's draft keeps its older word, and the row's clue
    // and marks go on to stageText unchanged.
    for (int row = 0; row < RowCount; ++row) {
        if (wordRefused(state, stage, row))
            shown.rows[static_cast<std::size_t>(row)].word.clear();
    }
    return stageText(shown);
}

} // namespace krossword
