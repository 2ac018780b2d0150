// The saying's page of the editor.
#include "SayingPage.h"

#include "editor/window/SetField.h"

#include <QGridLayout>
#include <QLabel>

using namespace krossword;

// Shows the saying as one labelled text field for each line, stored in m_lines under the line's
// number. Typing leaves the page as edited() with the line's FieldId, and render() brings the
// texts of an editor state back into the fields.
SayingPage::SayingPage()
{
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Hikmat: har bir yechilgan krossvord uning bir qatorini ochadi")), 0, 0, 1, 2);
    for (int line = 0; line < SayingLineCount; ++line) {
        const FieldId id{FieldKind::Saying, 0, line};
        auto* label = new QLabel(QStringLiteral("%1-qator").arg(line + 1));
        auto* edit = new SetField(false);
        edit->setAccessibleName(fieldName(id));
        // The id is captured by value, because the loop's variable is gone when the signal comes.
        connect(edit, &SetField::textEdited, this, [this, id](const QString& text) { emit edited(id, text); });
        connect(edit, &SetField::historyKey, this, &SayingPage::historyKey);
        label->setBuddy(edit);
        layout->addWidget(label, line + 1, 0);
        layout->addWidget(edit, line + 1, 1);
        m_lines[static_cast<std::size_t>(line)] = edit;
    }
    // Row 0 is the heading and the lines follow from row 1, so this is the first free row; it
    // takes the spare height.
    layout->setRowStretch(SayingLineCount + 1, 1);
}

// Looks at the row alone, unchecked: it must be from 0 to SayingLineCount - 1.
SetField* SayingPage::field(const FieldId& field) const
{
    return m_lines[static_cast<std::size_t>(field.row)];
}

void SayingPage::render(const EditorState& state)
{
    for (int line = 0; line < SayingLineCount; ++line) {
        const QString& text = state.texts[fieldIndex({FieldKind::Saying, 0, line})];
        // A field being typed into already shows its text: setting it again would move the cursor.
        if (m_lines[static_cast<std::size_t>(line)]->text() != text)
            m_lines[static_cast<std::size_t>(line)]->setText(text);
    }
}
