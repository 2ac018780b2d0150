// A crossword's page of the editor: its seven words and clues, why a typed one is refused, the board as
// the pupil will see it, and the grade rule's buttons. It shows an editor state and says what the
// teacher did; the window decides what that changes.
#pragma once

#include "editor/state/EditorState.h"

#include <QWidget>

#include <array>

class BoardPreview;
class QLabel;
class QPushButton;
class SetField;

class StagePage : public QWidget {
    Q_OBJECT
public:
    explicit StagePage(int stage);

    void render(const krossword::EditorState& state);
    // The grade rule's buttons work only where the set's folder names its grade.
    void setGradeKnown(bool known);
    SetField* field(const krossword::FieldId& field) const;

signals:
    void edited(const krossword::FieldId& field, const QString& text);
    void historyKey(bool undo);
    void wordListPasted(int row);
    void toggled(int col, int row);
    void proposeClicked();
    void resetClicked();

private:
    int m_stage;
    std::array<SetField*, krossword::RowCount> m_words{};
    std::array<SetField*, krossword::RowCount> m_clues{};
    std::array<QLabel*, krossword::RowCount> m_wordProblems{};
    BoardPreview* m_board = nullptr;
    QPushButton* m_propose = nullptr;
    QPushButton* m_reset = nullptr;
};
