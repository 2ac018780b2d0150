// The teacher's edits as functions from one editor state to the next.
#include "EditorActions.h"

#include "text/TypingSlips.h"
#include "editor/model/WordRules.h"

#include <QRegularExpression>

#include <algorithm>

namespace EditorActions {

using namespace krossword;

namespace {

// Returns a reference into the given state, so an edit through it changes that state directly.
// Take it again after the state has been moved on, as paste and fix do. Neither index is
// range-checked here: the stage must be 0..2 and the row below RowCount.
WordRow& rowOf(EditorState& state, int stage, int row)
{
    return state.draft.stages[static_cast<std::size_t>(stage)].rows[static_cast<std::size_t>(row)];
}

// A field's text with the fix made, or the text as it is where the fix does not apply.
QString fixedText(const FieldId& field, const QString& text, Fix fix)
{
    switch (fix) {
    // Text without Cyrillic letters goes back untouched, so it compares equal and the field is
    // skipped by canFix and fix.
    case Fix::CyrillicLetters:
        return hasCyrillic(text) ? latinLetters(text) : text;
    case Fix::CapsLock:
        return field.kind == FieldKind::Word && allCapitals(text) ? text.toLower() : text;
    case Fix::ClueNumbers: {
        // Matches a leading number with its "." or ")" and the spaces around them, so "5) Poytaxt"
        // is cut to "Poytaxt". A number without either mark is part of the clue and stays.
        static const QRegularExpression number(QStringLiteral("^\\s*\\d+\\s*[.)]\\s*"));
        // An empty clue is left empty; numbering it would turn a blank field into one holding a
        // bare number.
        if (field.kind != FieldKind::Clue || text.trimmed().isEmpty())
            return text;
        const QString numbered = numberedClue(field.row, QString(text).remove(number).trimmed());
        // Compared without the outer spaces: a clue that is numbered right but has a space at its
        // end does not count as needing the fix.
        return text.trimmed() == numbered ? text : numbered;
    }
    }
    return text;
}

} // namespace

// The shown text and the refusal are written on every call, the draft only when the text is
// accepted. So a refused text stays in its field while the draft keeps the last accepted bytes.
// The stage and row in the field must be in range.
EditorState type(EditorState state, const FieldId& field, const QString& text, int grade)
{
    const std::size_t index = fieldIndex(field);
    state.texts[index] = text;
    const Typed typed = field.kind == FieldKind::Word ? wordFromTyped(text) : lineFromTyped(text);
    // An accepted text has an empty problem, and storing it clears the refusal left by an earlier
    // text.
    state.refusals[index] = typed.problem;
    if (typed.problem.isEmpty()) {
        if (field.kind == FieldKind::Saying) {
            state.draft.saying[static_cast<std::size_t>(field.row)] = typed.bytes;
        } else {
            WordRow& word = rowOf(state, field.stage, field.row);
            if (field.kind == FieldKind::Clue) {
                word.clue = typed.bytes;
            } else {
                // A word typed on or cut at its end keeps the teacher's marks; a word typed over another
                // starts afresh. Where the grade is known its rule's letters are given, as a pasted word's are.
                const bool edited = typed.bytes.starts_with(word.word) || word.word.starts_with(typed.bytes);
                // With no grade there is no rule to apply, so only the old marks, fitted to the
                // new word, are kept. With a grade, "kitob" made into "kitoblar" is an edit and
                // keeps its marks, while "maktab" typed over "kitob" passes on an empty mask. An
                // emptied field also counts as an edit, since every word starts with the empty
                // string.
                if (grade == 0)
                    word.given = fittedGiven(typed.bytes, word.given);
                else
                    word.given = withProposed(typed.bytes, edited ? fittedGiven(typed.bytes, word.given) : std::string(), grade);
                // Stored last: the test for an edit above needs the older word.
                word.word = typed.bytes;
            }
        }
    }
    return state;
}

Step toggleGiven(EditorState state, int stage, int col, int row)
{
    WordRow& word = rowOf(state, stage, row);
    // Column 1 is the first letter, so a five-letter word answers to columns 1..5. An empty word
    // has no cell to toggle.
    if (col < 1 || static_cast<std::size_t>(col) > word.word.size())
        return {std::move(state), {}};
    const auto index = static_cast<std::size_t>(col - 1);
    if (alwaysGiven(word.word[index]))
        return {std::move(state), QStringLiteral("Apostrof va bosh harf doim beriladi: o'quvchi ularni yozmaydi")};
    // The mask holds '1' for a given letter and '0' for an open one, at the letter's own index.
    // Only the word's length was tested above, so the mask must be as long as the word.
    word.given[index] = word.given[index] == '1' ? '0' : '1';
    return {std::move(state), {}};
}

Step proposeGiven(EditorState state, int stage, int grade)
{
    // A copy, not a reference: the loop rewrites the rows in place, and the comparison after it
    // needs them as they were.
    const StageDraft before = state.draft.stages[static_cast<std::size_t>(stage)];
    for (WordRow& word : state.draft.stages[static_cast<std::size_t>(stage)].rows)
        word.given = withProposed(word.word, word.given, grade);
    if (state.draft.stages[static_cast<std::size_t>(stage)] == before)
        return {std::move(state), QStringLiteral("Qoida bergan harflarning hammasi allaqachon berilgan")};
    return {std::move(state), {}};
}

// Unlike proposeGiven, this does not pass the old marks on, so letters the teacher gave by hand
// are dropped wherever the rule does not give them.
EditorState resetGiven(EditorState state, int stage, int grade)
{
    for (WordRow& word : state.draft.stages[static_cast<std::size_t>(stage)].rows)
        word.given = proposedGiven(word.word, grade);
    return state;
}

// The room is counted from the starting row to the end of the last crossword. With 3 crosswords of
// 7 rows, a start at stage 1, row 5 leaves (3 - 1) * 7 - 5 = 9 rows, and a tenth pasted row is
// left out.
Pasted paste(EditorState state, int stage, int firstRow, const std::vector<PastedRow>& rows, int grade)
{
    // From (stage, firstRow) on, row by row and page by page to the last crossword's last row.
    const std::size_t room = static_cast<std::size_t>((StageCount - stage) * RowCount - firstRow);
    const std::size_t count = std::min(rows.size(), room);
    QStringList pages;
    for (std::size_t i = 0; i < count; ++i) {
        // Rows are counted on from the starting page's top and then split by page. From stage 1,
        // row 5, the entry i = 4 has at = 9, which is page 2, row 2.
        const int at = firstRow + static_cast<int>(i);
        const int page = stage + at / RowCount;
        const int row = at % RowCount;
        // Typed without a grade, because the marks are set afresh below for a word that is kept.
        state = type(std::move(state), {FieldKind::Word, page, row}, rows[i].word);
        state = type(std::move(state), {FieldKind::Clue, page, row}, numberedClue(row, rows[i].clue));
        // After a refusal the draft still holds the older word here, so its marks must stay as
        // they are.
        if (!wordRefused(state, page, row)) {
            WordRow& word = rowOf(state, page, row);
            word.given = proposedGiven(word.word, grade);
        }
        // Names each page once: at the first pasted row, wherever it lies, and then at each page's
        // top row.
        if (row == 0 || i == 0)
            pages << QStringLiteral("%1-krossvord").arg(page + 1);
    }
    Pasted pasted{std::move(state), QStringLiteral("%1 ta qator qo'yildi").arg(count), {}};
    if (pages.size() > 1)
        pasted.note += QStringLiteral(" (%1)").arg(pages.join(QStringLiteral(", ")));
    for (std::size_t i = count; i < rows.size(); ++i)
        pasted.leftOut << rows[i].word;
    // The words go in with the last arg call, so a "%1" inside a pasted word is not taken for a
    // placeholder.
    if (!pasted.leftOut.isEmpty())
        pasted.note += QStringLiteral("; %1 tasi sig'madi: %2").arg(pasted.leftOut.size()).arg(pasted.leftOut.join(QStringLiteral(", ")));
    return pasted;
}

// Asks the same fixedText as fix does, so the two agree on which fields would change.
bool canFix(const EditorState& state, Fix fix)
{
    for (std::size_t i = 0; i < state.texts.size(); ++i)
        if (fixedText(fieldAt(i), state.texts[i], fix) != state.texts[i])
            return true;
    return false;
}

EditorState fix(EditorState state, Fix fix, int grade)
{
    for (std::size_t i = 0; i < state.texts.size(); ++i) {
        const FieldId field = fieldAt(i);
        const QString fixed = fixedText(field, state.texts[i], fix);
        // Skipping unchanged fields matters for words: their marks would otherwise be reset to the
        // rule's, losing those set by hand.
        if (fixed == state.texts[i])
            continue;
        // Goes through type so that the fixed text is judged again: a refusal may go away, and the
        // draft takes the text only if it is accepted.
        state = type(std::move(state), field, fixed);
        if (field.kind == FieldKind::Word && !wordRefused(state, field.stage, field.row)) {
            WordRow& word = rowOf(state, field.stage, field.row);
            word.given = proposedGiven(word.word, grade);
            // The capital the pupil was given stays given, now as a small letter.
            if (fix == Fix::CapsLock && !word.given.empty())
                word.given[0] = '1';
        }
    }
    return state;
}

} // namespace EditorActions
