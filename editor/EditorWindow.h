// krossword-editor's window: a page per crossword with its seven words and clues beside the board as the
// pupil will see it, a page for the saying, the checker's findings, saving, printing and a trial run.
#pragma once

#include "SetDraft.h"
#include "Worksheet.h"

#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <array>
#include <map>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class StringGrid;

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

    // Everything the fields hold, for undo and redo.
    struct Snapshot {
        std::array<QString, 2 * krossword::StageCount * krossword::RowCount + krossword::SayingLineCount> texts;
        krossword::SetDraft draft;
    };
    Snapshot snapshot() const;
    void restore(const Snapshot& snapshot);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct StagePage {
        std::array<QLineEdit*, krossword::RowCount> words{};
        std::array<QLineEdit*, krossword::RowCount> clues{};
        std::array<QLabel*, krossword::RowCount> wordProblems{};
        // The cells as the pupil sees them at the start, which the preview grid shows.
        krossword::Board cells;
        StringGrid* board = nullptr;
        QPushButton* propose = nullptr;
        QPushButton* reset = nullptr;
        // Rows whose typed word is refused: the board shows them as refused, not as the older word.
        std::array<bool, krossword::RowCount> refusedRows{};
    };

    void createPages();
    void createActions();
    QWidget* createStagePage(int stage);
    QWidget* createSayingPage();
    std::vector<QLineEdit*> allFields() const;

    void fieldEdited(QLineEdit* field);
    // Takes what a field holds into the draft; false with the field's problem where it cannot.
    bool takeField(QLineEdit* field);
    void toggleGiven(int stage, int col, int row);
    void proposeGiven(int stage);
    void resetGiven(int stage);
    // Fills the rows of a crossword from firstRow on with the word list on the clipboard.
    void pasteWordList(int stage, int firstRow);
    void record(const Snapshot& before, int mergeKey);
    void refresh();
    void refreshBoard(int stage);
    void runChecker();
    void showFindings(const std::vector<std::pair<QString, QWidget*>>& checkerFindings);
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
    QWidget* fieldFor(const std::string& fileName, int line) const;

    QString m_folder;
    // The set's files as they were read or last written: another program's change shows against them.
    krossword::SetFileBytes m_onDisk;
    bool m_readOnly = false;
    QWidget* m_readOnlyBar = nullptr;
    int m_checkerErrors = 0;
    krossword::PrintOptions m_printOptions;
    krossword::SetTitle m_title;
    krossword::SetDraft m_draft;
    std::map<QLineEdit*, QString> m_problems;
    QStringList m_readProblems;
    // The fields' texts as the last refresh left them: the state before the next edit.
    std::array<QString, 2 * krossword::StageCount * krossword::RowCount + krossword::SayingLineCount> m_lastTexts;

    QTabWidget* m_pages = nullptr;
    std::array<StagePage, krossword::StageCount> m_stages;
    std::array<QLineEdit*, krossword::SayingLineCount> m_saying{};
    QListWidget* m_findings = nullptr;
    QUndoStack m_undo;
    QTimer m_checkLater;
    QTemporaryDir m_checkFolder;
};
