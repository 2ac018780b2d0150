// The findings under the pages: what is refused, damaged or found wrong in the set, each line leading to
// its field where it has one.
#pragma once

#include "editor/state/EditorState.h"

#include <QWidget>

class QListWidget;

class FindingsPane : public QWidget {
    Q_OBJECT
public:
    FindingsPane();

    void showFindings(const std::vector<krossword::ListedFinding>& findings);

signals:
    // A line was chosen: the page to show, and its field where it has one.
    void chosen(int page, const std::optional<krossword::FieldId>& field);

private:
    QListWidget* m_list = nullptr;
    std::vector<krossword::ListedFinding> m_shown;
};
