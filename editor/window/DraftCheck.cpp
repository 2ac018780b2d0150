// The checker on the set in memory, its findings named by the editor's fields.
#include "DraftCheck.h"

using namespace krossword;

std::vector<ListedFinding> DraftCheck::findings(const SetDraft& draft) const
{
    std::vector<ListedFinding> listed;
    for (const Finding& finding : m_checker.checkBytes(draftBytes(draft))) {
        const std::optional<FieldId> field = fieldOfPlace(finding.place);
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
