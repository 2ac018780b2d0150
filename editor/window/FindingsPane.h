// The findings under the pages: what is refused, damaged or found wrong in the set, each line leading to
// its field where it has one, and a button for each one-click fix the set has use for.
#pragma once

#include "editor/state/EditorActions.h"
#include "editor/state/EditorState.h"

#include <QWidget>

class QListWidget;
class QPushButton;

class FindingsPane : public QWidget {
    Q_OBJECT
public:
    FindingsPane();

    void showFindings(const std::vector<krossword::ListedFinding>& findings);
    // Shows the fixes that would change something in the state, hides the others.
    void offerFixes(const krossword::EditorState& state);

signals:
    // A line was chosen: the page to show, and its field where it has one.
    void chosen(int page, const std::optional<krossword::FieldId>& field);
    // A fix's button was pressed.
    void fixChosen(EditorActions::Fix fix);

private:
    QListWidget* m_list = nullptr;
    std::vector<krossword::ListedFinding> m_shown;
    std::vector<std::pair<EditorActions::Fix, QPushButton*>> m_fixes;
};
