// The findings under the editor's pages.
#include "FindingsPane.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

using namespace krossword;

// Shows the findings as rows of a list and turns a chosen row back into a page and a field.
// showFindings keeps a copy in m_shown and adds the rows in the same order, so a row's number is
// also its index there.
FindingsPane::FindingsPane()
{
    m_list = new QListWidget;
    m_list->setAccessibleName(QStringLiteral("Tekshiruv natijalari"));
    m_list->setWordWrap(true);
    const auto goTo = [this](QListWidgetItem* item) {
        const auto row = static_cast<std::size_t>(m_list->row(item));
        // The row that says there are no findings has nothing behind it: 0 < 0 fails, so chosen
        // goes out with page 0 and no field.
        const std::optional<FieldId> field = row < m_shown.size() ? m_shown[row].field : std::nullopt;
        emit chosen(field ? pageOf(*field) : 0, field);
    };
    connect(m_list, &QListWidget::itemClicked, this, goTo);
    connect(m_list, &QListWidget::itemActivated, this, goTo);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("Tekshiruv natijalari (tanlasangiz, maydonga o'tadi):"));
    title->setBuddy(m_list);
    layout->addWidget(title);
    layout->addWidget(m_list);
}

void FindingsPane::showFindings(const std::vector<ListedFinding>& findings)
{
    m_shown = findings;
    m_list->clear();
    for (const ListedFinding& finding : findings)
        m_list->addItem(finding.text);
    if (findings.empty())
        m_list->addItem(QStringLiteral("Xato ham, ogohlantirish ham yo'q"));
}
