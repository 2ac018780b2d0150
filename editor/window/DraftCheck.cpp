// The checker on the set in memory, its findings named by the editor's fields.
#include "DraftCheck.h"

#include "editor/model/WordRules.h"

using namespace krossword;

std::vector<ListedFinding> DraftCheck::findings(const EditorState& state, int grade) const
{
    const SetDraft& draft = state.draft;
    std::vector<ListedFinding> listed;
    for (int stage = 0; grade != 0 && stage < StageCount; ++stage) {
        for (int row = 0; row < RowCount; ++row) {
            const WordRow& word = draft.stages[std::size_t(stage)].rows[std::size_t(row)];
            const std::string rule = proposedGiven(word.word, grade);
            QStringList missing;
            for (std::size_t i = 0; i < rule.size() && i < word.given.size(); ++i)
                if (rule[i] == '1' && word.given[i] == '0')
                    missing << QString::number(i + 1);
            if (missing.isEmpty())
                continue;
            const FieldId field{FieldKind::Word, stage, row};
            listed.push_back({QStringLiteral("%1 — ogohlantirish: %2-sinf qoidasi beradigan harf berilmagan (%3-katak): "
                                             "jadvalda katakni bosing yoki \"Harflarni taklif qilish\"ni bosing")
                                  .arg(fieldName(field)).arg(grade).arg(missing.join(QStringLiteral(", "))),
                              field, Severity::Warning});
        }
    }
    for (const Finding& finding : m_checker.checkBytes(draftBytes(draft))) {
        const std::optional<FieldId> field = fieldOfPlace(finding.place);
        // A refused word is listed once, as refused, not again as a clue without its word (the draft holds
        // an older word there, often none).
        if (finding.kind == FindingKind::ClueWithoutWord && field && wordRefused(state, field->stage, field->row))
            continue;
        // A finding on no field (a whole crossword) is named as the checker names its place.
        QString where = field ? fieldName(*field) : QString::fromStdString(findingPlace(finding));
        if (finding.place.part != PlacePart::Set && finding.place.stage == SayingStage && !field)
            where = QStringLiteral("Hikmat");
        if (finding.place.part == PlacePart::Mask)
            where += QStringLiteral(" (berilgan harflar)");
        const bool error = finding.severity == Severity::Error;
        listed.push_back({QStringLiteral("%1 — %2: %3")
                              .arg(where, error ? QStringLiteral("xato") : QStringLiteral("ogohlantirish"),
                                   QString::fromStdString(finding.message)),
                          field, finding.severity});
    }
    return listed;
}
