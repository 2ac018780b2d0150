// krossword-editor's window: a page per crossword and one for the saying, the findings under them, and
// the menu. It keeps the open set and the editor's state with its history, turns what the pages say into
// the next state, and calls the services that check, print and try the set.
#pragma once

#include "editor/window/DraftCheck.h"
#include "editor/state/EditHistory.h"
#include "editor/model/SetDraft.h"
#include "editor/worksheet/Worksheet.h"

#include <QMainWindow>

#include <array>

class FindingsPane;
class QAction;
class QTabWidget;
class SayingPage;
class SetField;
class StagePage;

class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit EditorWindow(QWidget* parent = nullptr);

    // Reads a set folder into the pages; what was damaged in its files is listed with the findings. A
    // folder that is not a set is refused with a message, and false.
    bool openFolder(const QString& setFolder);
    bool save();
    // "Boshqa nom bilan saqlash": the set as it stands becomes a new named set of the teacher's, asked for
    // its name, subject and grade, and editing goes on there.
    bool saveAs();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createPages();
    void createActions();

    // The next state after something the teacher did: checked where the set changed, kept as a step of the
    // history (joining the step before where key says so), and shown.
    void apply(krossword::EditorState next, int key = EditHistory::Alone);
    void render();
    void undoOrRedo(bool undo);

    void typed(const krossword::FieldId& field, const QString& text);
    void toggleGiven(int stage, int col, int row);
    void proposeGiven(int stage);
    void resetGiven(int stage);
    // Fills the rows of a crossword from firstRow on with the word list on the clipboard.
    void pasteWordList(int stage, int firstRow);

    void openDialog();
    // Opens a set the teacher chose and remembers it for the next start; nothing where folder is empty.
    void openChosen(const QString& folder);
    void print();
    void tryInGame();
    bool settleUnsaved();
    // Shows the first refused field with why, and false, where there is one.
    bool noRefusedField(const QString& action);
    // Writes the draft to a folder; a message and false where it cannot.
    bool writeTo(const QString& folder);
    bool isReadOnly() const;
    void showTitle();
    void goTo(int page, const std::optional<krossword::FieldId>& field);
    SetField* fieldWidget(const krossword::FieldId& field) const;
    const krossword::EditorState& state() const { return m_history.current(); }

    // The open set: its folder, its files as they were read or last written (another program's change
    // shows against them), and what had to be repaired to read them.
    QString m_folder;
    krossword::SetBytes m_onDisk;
    bool m_readOnly = false;
    krossword::SetTitle m_title;
    QStringList m_readProblems;
    krossword::PrintOptions m_printOptions;

    EditHistory m_history;
    DraftCheck m_check;

    QTabWidget* m_pages = nullptr;
    std::array<StagePage*, krossword::StageCount> m_stages{};
    SayingPage* m_saying = nullptr;
    FindingsPane* m_findings = nullptr;
    QWidget* m_readOnlyBar = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
};
