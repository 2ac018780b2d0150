// The checker on the set in memory, its findings named by the editor's fields.
#include "DraftCheck.h"

#include <algorithm>

using namespace krossword;

namespace {

// Whether the word of the field's row is refused: the draft holds an older word there (often none).
bool wordRefused(const SetDraft& draft, const FieldId& field)
{
    const QString word = fieldName({FieldKind::Word, field.stage, field.row}) + QStringLiteral(": ");
    return std::any_of(draft.refused.begin(), draft.refused.end(), [&](const QString& refused) { return refused.startsWith(word); });
}

} // namespace

std::vector<ListedFinding> DraftCheck::findings(const SetDraft& draft) const
{
    std::vector<ListedFinding> listed;
    for (const Finding& finding : m_checker.checkBytes(draftBytes(draft))) {
        const std::optional<FieldId> field = fieldOfPlace(finding.place);
        // A refused word is listed once, as refused, not again as a clue without its word.
        if (finding.kind == FindingKind::ClueWithoutWord && field && wordRefused(draft, *field))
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
