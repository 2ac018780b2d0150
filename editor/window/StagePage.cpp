// A crossword's page of the editor: rows, their refusals, the preview and the grade rule's buttons.
#include "StagePage.h"

#include "editor/window/BoardPreview.h"
#include "editor/window/SetField.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace krossword;

// Builds the widgets of one crossword and passes what the teacher does on as signals, changing no
// set itself. Typing goes out as edited with the FieldId of the field, while undo keys, pasted
// lists, board clicks and the two buttons are forwarded as they come. render runs the other way,
// writing an EditorState's texts, refusals and preview into the same widgets. The two do not loop,
// because textEdited fires for typing but not for setText. field links a FieldId to its widget for
// both directions.
StagePage::StagePage(int stage) : m_stage(stage)
{
    // The widgets join the page in the order a teacher tabs through them: each row's word and clue, the
    // board, then the buttons.
    auto* layout = new QHBoxLayout(this);
    auto* rows = new QGridLayout;
    rows->addWidget(new QLabel(QStringLiteral("So'z (ko'pi bilan 9 katak)")), 0, 1);
    rows->addWidget(new QLabel(QStringLiteral("Savol")), 0, 2);
    for (int row = 0; row < RowCount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        auto* number = new QLabel(QStringLiteral("%1.").arg(row + 1));
        m_words[r] = new SetField(true);
        m_clues[r] = new SetField(true);
        m_clues[r]->setMinimumWidth(380);
        number->setBuddy(m_words[r]);
        m_wordProblems[r] = new QLabel;
        m_wordProblems[r]->setStyleSheet(QStringLiteral("color: #b00000"));
        m_wordProblems[r]->setWordWrap(true);
        m_wordProblems[r]->hide();
        // field(id) reads m_words and m_clues, so both must be filled for this row before the
        // loop. The lambdas copy id and row, which are gone when a signal arrives.
        for (const FieldId id : {FieldId{FieldKind::Word, stage, row}, FieldId{FieldKind::Clue, stage, row}}) {
            SetField* edit = field(id);
            edit->setAccessibleName(fieldName(id));
            connect(edit, &SetField::textEdited, this, [this, id](const QString& text) { emit edited(id, text); });
            connect(edit, &SetField::historyKey, this, &StagePage::historyKey);
            // The field does not know its row, so it is added here; a list pasted into a clue is
            // reported just like one pasted into the word.
            connect(edit, &SetField::wordListPasted, this, [this, row] { emit wordListPasted(row); });
        }
        rows->addWidget(number, 2 * row + 1, 0);
        rows->addWidget(m_words[r], 2 * row + 1, 1);
        rows->addWidget(m_clues[r], 2 * row + 1, 2);
        rows->addWidget(m_wordProblems[r], 2 * row + 2, 1, 1, 2);
    }
    rows->setColumnStretch(2, 1);
    rows->setRowStretch(2 * RowCount + 1, 1);
    layout->addLayout(rows, 1);

    auto* side = new QVBoxLayout;
    m_board = new BoardPreview;
    // Stages count from 0 in the code and from 1 in what the teacher reads.
    m_board->setAccessibleName(QStringLiteral("%1-krossvord jadvali").arg(stage + 1));
    m_board->setAccessibleDescription(
        QStringLiteral("Katakni bosing yoki Probel: berilgan harf bilan ochiq katak almashadi"));
    connect(m_board, &BoardPreview::toggled, this, &StagePage::toggled);
    side->addWidget(new QLabel(QStringLiteral("O'quvchi ko'radigan jadval (katakni bosing: berilgan / ochiq)")));
    side->addWidget(m_board);
    m_propose = new QPushButton(QStringLiteral("Harflarni taklif qilish"));
    m_propose->setAccessibleDescription(QStringLiteral("Sinf qoidasi bo'yicha berilgan harflarni tanlaydi"));
    connect(m_propose, &QPushButton::clicked, this, &StagePage::proposeClicked);
    side->addWidget(m_propose);
    m_reset = new QPushButton(QStringLiteral("Qoidaga qaytarish..."));
    m_reset->setAccessibleDescription(
        QStringLiteral("Avval so'raydi, keyin sahifadagi yordam harflarini sinf qoidasiga qaytaradi"));
    connect(m_reset, &QPushButton::clicked, this, &StagePage::resetClicked);
    side->addWidget(m_reset);
    side->addStretch(1);
    layout->addLayout(side);
}

// Looks only at kind and row: the stage in the id is not compared with this page's, so callers
// must choose the right page, and row must lie in 0..RowCount-1.
SetField* StagePage::field(const FieldId& field) const
{
    const auto row = static_cast<std::size_t>(field.row);
    return field.kind == FieldKind::Word ? m_words[row] : m_clues[row];
}

void StagePage::setGradeKnown(bool known)
{
    // Empty when the grade is known, which also clears a reason left from the set before.
    const QString noGrade = known ? QString() : QStringLiteral("Papka nomidan sinf aniqlanmadi (savollar/<fan>/<sinf>)");
    for (QPushButton* button : {m_propose, m_reset}) {
        button->setEnabled(known);
        button->setToolTip(noGrade);
    }
}

void StagePage::render(const EditorState& state)
{
    std::array<bool, RowCount> refusedRows{};
    for (int row = 0; row < RowCount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        QStringList problems;
        for (const FieldId id : {FieldId{FieldKind::Word, m_stage, row}, FieldId{FieldKind::Clue, m_stage, row}}) {
            const std::size_t index = fieldIndex(id);
            // A field being typed into already shows its text: setting it again would move the cursor.
            if (field(id)->text() != state.texts[index])
                field(id)->setText(state.texts[index]);
            // The word's reason comes before the clue's, following the order of the ids above.
            if (!state.refusals[index].isEmpty())
                problems << state.refusals[index];
        }
        refusedRows[r] = wordRefused(state, m_stage, row);
        m_wordProblems[r]->setText(problems.join(QLatin1Char('\n')));
        m_wordProblems[r]->setVisible(!problems.isEmpty());
        // Set even when empty, so that a screen reader stops announcing a refusal once it is
        // corrected. The word's field speaks for the clue's reason too.
        m_words[r]->setAccessibleDescription(problems.join(QLatin1Char(' ')));
    }
    // After the loop, since the board needs the refusals of all rows at once.
    m_board->showStage(previewOf(state, m_stage), refusedRows);
}
