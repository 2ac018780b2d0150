// The findings under the editor's pages.
#include "FindingsPane.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QListWidget>
#include <QVBoxLayout>

using namespace krossword;

// Builds the list and one button for each kind of fix once; later calls only refill the list and
// show or hide the buttons. A row number in the list is used as an index into m_shown, so the two
// must be filled together and in the same order. Choices leave as signals: the pane itself changes
// nothing in the set.
FindingsPane::FindingsPane()
{
    m_list = new QListWidget;
    m_list->setAccessibleName(QStringLiteral("Tekshiruv natijalari"));
    m_list->setWordWrap(true);
    const auto goTo = [this](QListWidgetItem* item) {
        const auto row = static_cast<std::size_t>(m_list->row(item));
        // The line shown when nothing was found has no entry in m_shown: its row 0 is not below
        // size 0, so no field is sent and the page is 0. A finding without a field leads to page 0
        // too.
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

    auto* fixes = new QHBoxLayout;
    for (const auto& [fix, label] : {std::pair{EditorActions::Fix::CyrillicLetters, QStringLiteral("Kirill harflarini &lotinchasiga almashtirish")},
                                     std::pair{EditorActions::Fix::CapsLock, QStringLiteral("Bosh harflarni &kichik qilish (Caps Lock)")},
                                     std::pair{EditorActions::Fix::ClueNumbers, QStringLiteral("Savollarga &raqam qo'yish")}}) {
        auto* button = new QPushButton(label);
        button->setToolTip(QStringLiteral("Butun to'plamda tuzatadi; Ctrl+Z bir marta bosilsa, qaytadi"));
        button->hide();
        // The copy in the capture is needed: a plain capture of a structured binding is not
        // allowed before C++20.
        connect(button, &QPushButton::clicked, this, [this, fix = fix] { emit fixChosen(fix); });
        fixes->addWidget(button);
        m_fixes.emplace_back(fix, button);
    }
    fixes->addStretch();
    layout->addLayout(fixes);
}

void FindingsPane::offerFixes(const EditorState& state)
{
    for (const auto& [fix, button] : m_fixes)
        button->setVisible(EditorActions::canFix(state, fix));
}

void FindingsPane::showFindings(const std::vector<ListedFinding>& findings)
{
    m_shown = findings;
    m_list->clear();
    for (const ListedFinding& finding : findings)
        m_list->addItem(finding.text);
    // Added to the list only, never to m_shown, so choosing it finds no field.
    if (findings.empty())
        m_list->addItem(QStringLiteral("Xato ham, ogohlantirish ham yo'q"));
}
