// krossword-editor's window: pages of words and clues with the board preview, findings, save, print, trial.
#include "EditorWindow.h"

#include "PrintDialog.h"
#include "SetDialogs.h"
#include "SetPicker.h"
#include "TrialFolder.h"
#include "WordList.h"
#include "WordRules.h"
#include "board/BoardLook.h"
#include "folders/DataFolders.h"
#include "text/CodePage.h"
#include "toolkit/StringGrid.h"
#include "checker/SetChecker.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QUndoCommand>
#include <QVBoxLayout>

using namespace krossword;

namespace {

// These properties tie a field to its place in the draft, so one handler can serve the word, clue
// and saying fields. createStagePage and createSayingPage set them, and takeField, eventFilter and
// the findings read them. The boards carry the stage property too, which lets eventFilter know
// whose cell was clicked.
const char* const KindProperty = "krosswordField";   // "word", "clue" or "saying"
const char* const StageProperty = "krosswordStage";  // 0..2
const char* const RowProperty = "krosswordRow";      // row of the board, or line of the saying
// Tab indexes double as stage numbers: tabs 0 to StageCount - 1 are the crosswords and the saying
// comes right after them. createPages must add the tabs in that order, or findings would open the
// wrong page and a word list would go to the wrong crossword.
constexpr int SayingPage = StageCount;
// Data kept on a line of the findings list: the field to focus, as a pointer stored in an integer
// (0 when there is none), and the tab that has to be in front first.
constexpr int FieldRole = Qt::UserRole;
constexpr int PageRole = Qt::UserRole + 1;

// One change of the set, kept as the whole state before and after: the set is small, and a snapshot
// cannot drift from what the fields showed.
class SnapshotCommand : public QUndoCommand {
public:
    // The window is borrowed, not owned. A merge key of -1 keeps the command a step of its own,
    // since QUndoStack does not merge commands with that id; a positive key lets neighbouring
    // commands with the same key join.
    SnapshotCommand(EditorWindow* window, EditorWindow::Snapshot before, EditorWindow::Snapshot after, int mergeKey)
        : m_window(window), m_before(std::move(before)), m_after(std::move(after)), m_mergeKey(mergeKey)
    {
    }
    int id() const override { return m_mergeKey; }
    // The older command keeps its own m_before and takes over the newer m_after. Typing "a", "ab",
    // "abc" into an empty field thus leaves one command that goes from "" to "abc", and one undo
    // empties the field again. QUndoStack does not merge across the clean mark, so typing after a
    // save starts a new step.
    bool mergeWith(const QUndoCommand* other) override
    {
        if (other->id() != id())
            return false;
        m_after = static_cast<const SnapshotCommand*>(other)->m_after;
        return true;
    }
    void undo() override { m_window->restore(m_before); }
    void redo() override
    {
        // The first redo is the push: the fields already show the change.
        if (m_pushed)
            m_window->restore(m_after);
        // Set from the push on, so a redo that follows an undo does restore the state. In a merge
        // the surviving command is the older one, whose flag is already true.
        m_pushed = true;
    }

private:
    EditorWindow* m_window;
    EditorWindow::Snapshot m_before;
    EditorWindow::Snapshot m_after;
    int m_mergeKey;
    bool m_pushed = false;
};

// Turns the code page bytes held in the draft into text for a field. The way back is wordFromTyped
// or lineFromTyped, which can refuse what was typed.
QString shown(const std::string& bytes)
{
    return CodePage::toUnicode(bytes);
}

// A yes-or-no question with the teacher's words on its buttons; "no" is the default.
bool askYes(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox question(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QPushButton* yes = question.addButton(QStringLiteral("&Ha"), QMessageBox::YesRole);
    question.setDefaultButton(question.addButton(QStringLiteral("&Yo'q"), QMessageBox::NoRole));
    question.exec();
    // Escape or closing the box leaves a clicked button other than "yes", so both count as "no".
    return question.clickedButton() == yes;
}

// Ctrl+Y is tested by itself because it is not the standard redo key on every platform. Callers
// that get true only need to test for Undo; what remains is redo.
bool isUndoOrRedo(const QKeyEvent* key)
{
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
        || QKeySequence(key->keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_Y);
}

} // namespace

// The pages come first because createActions connects the fields they create. From then on a
// change takes one path: the handler alters fields and draft, record pushes a before-and-after
// pair on m_undo, and refresh redraws the boards and messages and starts m_checkLater. The window
// holds no set until openFolder succeeds.
EditorWindow::EditorWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Krossword muharriri[*]"));
    createPages();
    createActions();
    // Each start of a running single-shot timer begins the wait anew, so keys struck 100 ms apart
    // cause one check, 150 ms after the last of them, instead of writing and checking the set at
    // each key.
    m_checkLater.setSingleShot(true);
    m_checkLater.setInterval(150);
    connect(&m_checkLater, &QTimer::timeout, this, &EditorWindow::runChecker);
    // The [*] in the window title is where Qt shows the modified mark; this keeps the mark in step
    // when undo or redo passes the saved state.
    connect(&m_undo, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
}

// Builds the window from the top down: the read-only bar, then a splitter with the tabs above the
// findings. Texts and boards stay blank until openFolder fills them.
void EditorWindow::createPages()
{
    m_pages = new QTabWidget;
    m_pages->setAccessibleName(QStringLiteral("Sahifalar"));
    for (int stage = 0; stage < StageCount; ++stage)
        m_pages->addTab(createStagePage(stage), QStringLiteral("&%1-krossvord").arg(stage + 1));
    m_pages->addTab(createSayingPage(), QStringLiteral("Hikmat"));

    m_findings = new QListWidget;
    m_findings->setAccessibleName(QStringLiteral("Tekshiruv natijalari"));
    m_findings->setWordWrap(true);
    const auto goToFinding = [this](QListWidgetItem* item) {
        // The tab changes before the focus does, so that the field is visible when it receives the
        // cursor. A finding without a field gives a null pointer and only changes the tab.
        m_pages->setCurrentIndex(item->data(PageRole).toInt());
        if (auto* field = reinterpret_cast<QWidget*>(item->data(FieldRole).value<quintptr>()))
            field->setFocus(Qt::OtherFocusReason);
    };
    // A mouse click and the Enter key arrive as different signals. Where a platform sends both for
    // one click, the second does no harm, because going to the same field twice changes nothing.
    connect(m_findings, &QListWidget::itemClicked, this, goToFinding);
    connect(m_findings, &QListWidget::itemActivated, this, goToFinding);

    auto* findingsBox = new QWidget;
    auto* findingsLayout = new QVBoxLayout(findingsBox);
    findingsLayout->setContentsMargins(0, 0, 0, 0);
    auto* findingsTitle = new QLabel(QStringLiteral("Tekshiruv natijalari (tanlasangiz, maydonga o'tadi):"));
    findingsTitle->setBuddy(m_findings);
    findingsLayout->addWidget(findingsTitle);
    findingsLayout->addWidget(m_findings);

    m_readOnlyBar = new QWidget;
    m_readOnlyBar->setAutoFillBackground(true);
    m_readOnlyBar->setStyleSheet(QStringLiteral("background: #fff3c4"));
    auto* barLayout = new QHBoxLayout(m_readOnlyBar);
    auto* barText = new QLabel(QStringLiteral("Bu to'plam faqat o'qish uchun: uni shu joyda saqlab bo'lmaydi. "
                                              "O'zgarishlaringizni o'zingizning nusxangizga saqlang."));
    barText->setWordWrap(true);
    auto* barSaveAs = new QPushButton(QStringLiteral("Boshqa nom bilan saqlash..."));
    connect(barSaveAs, &QPushButton::clicked, this, [this] { saveAs(); });
    barLayout->addWidget(barText, 1);
    barLayout->addWidget(barSaveAs);
    // Hidden until openFolder knows whether the set can be written; it shows or hides the bar
    // again for each set opened.
    m_readOnlyBar->hide();

    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(m_pages);
    split->addWidget(findingsBox);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    auto* central = new QWidget;
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->addWidget(m_readOnlyBar);
    centralLayout->addWidget(split, 1);
    setCentralWidget(central);
    // The first call creates the status bar, so the layout has room for it before the first
    // message appears.
    statusBar();
}

// Fills one entry of m_stages with its widgets and returns the page for the tab. The stage is
// zero-based here and in the properties, while the captions and accessible names show stage + 1.
QWidget* EditorWindow::createStagePage(int stage)
{
    StagePage& page = m_stages[static_cast<std::size_t>(stage)];
    auto* widget = new QWidget;
    auto* layout = new QHBoxLayout(widget);
    auto* rows = new QGridLayout;
    rows->addWidget(new QLabel(QStringLiteral("So'z (ko'pi bilan 9 katak)")), 0, 1);
    rows->addWidget(new QLabel(QStringLiteral("Izoh (savol)")), 0, 2);
    for (int row = 0; row < RowCount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        auto* number = new QLabel(QStringLiteral("%1.").arg(row + 1));
        page.words[r] = new QLineEdit;
        page.words[r]->setAccessibleName(QStringLiteral("%1-krossvord, %2-so'z").arg(stage + 1).arg(row + 1));
        page.words[r]->setProperty(KindProperty, QStringLiteral("word"));
        page.clues[r] = new QLineEdit;
        page.clues[r]->setAccessibleName(QStringLiteral("%1-krossvord, %2-izoh").arg(stage + 1).arg(row + 1));
        page.clues[r]->setProperty(KindProperty, QStringLiteral("clue"));
        page.clues[r]->setMinimumWidth(380);
        number->setBuddy(page.words[r]);
        page.wordProblems[r] = new QLabel;
        page.wordProblems[r]->setStyleSheet(QStringLiteral("color: #b00000"));
        page.wordProblems[r]->setWordWrap(true);
        page.wordProblems[r]->hide();
        for (QLineEdit* field : {page.words[r], page.clues[r]}) {
            field->setProperty(StageProperty, stage);
            field->setProperty(RowProperty, row);
        }
        // A word takes two grid rows under the heading in row 0: its fields in 2 * row + 1 and its
        // problem text in 2 * row + 2. Row 3 therefore uses grid rows 7 and 8. The problem label
        // is hidden while it has nothing to say.
        rows->addWidget(number, 2 * row + 1, 0);
        rows->addWidget(page.words[r], 2 * row + 1, 1);
        rows->addWidget(page.clues[r], 2 * row + 1, 2);
        rows->addWidget(page.wordProblems[r], 2 * row + 2, 1, 1, 2);
    }
    rows->setColumnStretch(2, 1);
    // The first grid row below the last problem label, 15 with seven words, takes the spare
    // height, so the rows stay together at the top.
    rows->setRowStretch(2 * RowCount + 1, 1);
    layout->addLayout(rows, 1);

    auto* side = new QVBoxLayout;
    page.board = new StringGrid(ColCount, RowCount, 1);
    page.board->setFixedSize(313, 225);
    BoardLook::dress(*page.board);
    StringGrid* board = page.board;
    // The two hooks keep references to this page's cells and refusedRows and read them at each
    // painting. refreshBoard and refresh therefore only need to change those and repaint, but the
    // StagePage must not move in memory while the grid exists.
    const Board& cells = page.cells;
    const auto& refusedRows = page.refusedRows;
    board->setCellTextHook([&cells](int col, int row) { return cells.cell(col, row); });
    board->setDrawCellHook([board, &refusedRows](int col, int row, const QRect& rect, QPainter& canvas) {
        // The normal look is drawn first and the hatching goes over it. Column 0 is left out
        // because letters start in column 1.
        BoardLook::drawCell(*board, col, row, rect, canvas);
        // A refused word is not the row's: hatched red over its cells, never an older or cut-off word.
        if (col > 0 && refusedRows[static_cast<std::size_t>(row)])
            canvas.fillRect(rect, QBrush(QColor(176, 0, 0), Qt::BDiagPattern));
    });
    board->setAccessibleName(QStringLiteral("%1-krossvord jadvali").arg(stage + 1));
    board->setAccessibleDescription(
        QStringLiteral("Katakni bosing yoki Probel: berilgan harf bilan ochiq katak almashadi"));
    // The grid's clicks and Space key are handled in eventFilter, which finds the crossword
    // through the stage property set next.
    board->installEventFilter(this);
    board->setProperty(StageProperty, stage);
    side->addWidget(new QLabel(QStringLiteral("O'quvchi ko'radigan jadval (katakni bosing: berilgan / ochiq)")));
    side->addWidget(board);
    page.propose = new QPushButton(QStringLiteral("Harflarni taklif qilish"));
    page.propose->setAccessibleDescription(QStringLiteral("Sinf qoidasi bo'yicha berilgan harflarni tanlaydi"));
    connect(page.propose, &QPushButton::clicked, this, [this, stage] { proposeGiven(stage); });
    side->addWidget(page.propose);
    page.reset = new QPushButton(QStringLiteral("Qoidaga qaytarish..."));
    page.reset->setAccessibleDescription(
        QStringLiteral("So'rab, sahifaning berilgan harflarini faqat sinf qoidasidagilariga qaytaradi"));
    connect(page.reset, &QPushButton::clicked, this, [this, stage] { resetGiven(stage); });
    side->addWidget(page.reset);
    side->addStretch(1);
    layout->addLayout(side);
    return widget;
}

QWidget* EditorWindow::createSayingPage()
{
    auto* widget = new QWidget;
    auto* layout = new QGridLayout(widget);
    layout->addWidget(new QLabel(QStringLiteral("Hikmat: har yechilgan krossvord bitta qatorini ochadi")), 0, 0, 1, 2);
    for (int line = 0; line < SayingLineCount; ++line) {
        auto* label = new QLabel(QStringLiteral("%1-qator").arg(line + 1));
        QLineEdit* field = new QLineEdit;
        field->setAccessibleName(QStringLiteral("Hikmat, %1-qator").arg(line + 1));
        // A saying field gets a line number but no stage. Reading its stage would give 0, the
        // first crossword, so code that needs the page or the place in the draft has to look at
        // the kind first.
        field->setProperty(KindProperty, QStringLiteral("saying"));
        field->setProperty(RowProperty, line);
        label->setBuddy(field);
        layout->addWidget(label, line + 1, 0);
        layout->addWidget(field, line + 1, 1);
        m_saying[static_cast<std::size_t>(line)] = field;
    }
    layout->setRowStretch(SayingLineCount + 1, 1);
    return widget;
}

// The order is a contract: stage by stage, word before clue in each row, then the saying. Snapshot
// texts are stored and restored by this index, and fieldEdited derives its merge key from it. With
// seven rows, the clue of row 3 in stage 1 has index 14 + 6 + 1 = 21.
std::vector<QLineEdit*> EditorWindow::allFields() const
{
    std::vector<QLineEdit*> fields;
    for (const StagePage& page : m_stages) {
        for (int row = 0; row < RowCount; ++row) {
            fields.push_back(page.words[static_cast<std::size_t>(row)]);
            fields.push_back(page.clues[static_cast<std::size_t>(row)]);
        }
    }
    fields.insert(fields.end(), m_saying.begin(), m_saying.end());
    return fields;
}

// Runs after createPages, as it hooks up the fields from allFields. The actions that leave the
// open set or work from its files on disk ask settleUnsaved first and do nothing when it returns
// false.
void EditorWindow::createActions()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Fayl"));
    // Whole sets: the picker, a new set, and sets to and from other computers in one file.
    QAction* open = file->addAction(QStringLiteral("&Ochish..."), this, [this] {
        if (settleUnsaved())
            openChosen(SetPicker::choose(this, m_folder));
    });
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    file->addAction(QStringLiteral("&Yangi to'plam..."), this, [this] {
        if (settleUnsaved())
            openChosen(SetDialogs::newSet(this, m_folder));
    });
    file->addAction(QStringLiteral("Papkani &tanlab ochish..."), this, &EditorWindow::openDialog);
    file->addAction(QStringLiteral("E&ksport (faylga)..."), this, [this] {
        // The export is given the folder, not the draft, so typing that is not saved would be
        // absent from the exported file.
        if (settleUnsaved())
            SetDialogs::exportSets(this, m_folder);
    });
    file->addAction(QStringLiteral("&Import (fayldan)..."), this, [this] {
        if (settleUnsaved())
            openChosen(SetDialogs::importPack(this));
    });
    file->addSeparator();
    QAction* saveAction = file->addAction(QStringLiteral("&Saqlash"), this, [this] { save(); });
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* saveAsAction = file->addAction(QStringLiteral("&Boshqa nom bilan saqlash..."), this, &EditorWindow::saveAs);
    saveAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QAction* printAction = file->addAction(QStringLiteral("Chop &etish..."), this, &EditorWindow::print);
    printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction* tryAction = file->addAction(QStringLiteral("O'yinda si&nash"), this, &EditorWindow::tryInGame);
    tryAction->setToolTip(QStringLiteral("To'plamni saqlab, o'yinni ochilgan sahifadagi krossvorddan boshlaydi"));
    file->addSeparator();
    // Quitting goes through close(), which sends the close event, so unsaved changes are asked
    // about here as well.
    QAction* quit = file->addAction(QStringLiteral("&Chiqish"), this, &QWidget::close);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Tahrir"));
    // Actions made by the undo stack enable and disable themselves as the history changes, so no
    // code here has to do it.
    QAction* undo = m_undo.createUndoAction(this, QStringLiteral("Bekor qilish"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = m_undo.createRedoAction(this, QStringLiteral("Qaytarish"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    edit->addAction(QStringLiteral("So'zlar &ro'yxatini qo'yish"), this, [this] { pasteWordList(m_pages->currentIndex(), 0); })
        ->setToolTip(QStringLiteral("\"so'z - savol\" qatorlarini ochiq sahifaning qatorlariga qo'yadi"));

    QToolBar* tools = addToolBar(QStringLiteral("Asboblar"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->addActions({open, saveAction, printAction, undo, redo, tryAction});

    for (QLineEdit* field : allFields()) {
        field->installEventFilter(this);
        // textEdited is sent for the user's typing but not for setText. This is why openFolder,
        // restore and pasteWordList can fill fields without each of them adding a step to the
        // history.
        connect(field, &QLineEdit::textEdited, this, [this, field] { fieldEdited(field); });
    }
}

// Serves both the text fields and the board grids. Returning true stops the event here; returning
// false lets the widget handle it as usual.
bool EditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The fields' own undo would bypass the set's history: Ctrl+Z and Ctrl+Y always go to the window's.
    if (qobject_cast<QLineEdit*>(watched)) {
        // A line edit claims the undo keys when Qt offers them as a shortcut override. Ignoring
        // the event and stopping it here leaves the key free for the window's own action.
        if (event->type() == QEvent::ShortcutOverride && isUndoOrRedo(static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        // The key still arrives as a press when the action did not take it, for example when it is
        // disabled because there is nothing to undo. Without this branch the field would then run
        // its private undo. The stack's undo and redo do nothing at their ends.
        if (event->type() == QEvent::KeyPress && isUndoOrRedo(static_cast<QKeyEvent*>(event))) {
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo) ? m_undo.undo() : m_undo.redo();
            return true;
        }
        // Lines pasted into a row of a crossword are a word list: they fill the rows from there on.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)
            && watched->property(KindProperty).toString() != QLatin1String("saying")
            && QGuiApplication::clipboard()->text().trimmed().contains(QLatin1Char('\n'))) {
            // The text was trimmed before the search for a line break, so one line copied with its
            // ending still pastes as ordinary text. Saying fields were ruled out by their kind.
            pasteWordList(watched->property(StageProperty).toInt(), watched->property(RowProperty).toInt());
            return true;
        }
        return false;
    }
    auto* board = qobject_cast<StringGrid*>(watched);
    if (!board)
        return false;
    const int stage = board->property(StageProperty).toInt();
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The cell is found by the place where the button is released, not from the grid's current
        // cell. Column 0 is skipped, toggleGiven turns down cells beyond the word, and the event
        // still goes on to the grid.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        for (int row = 0; row < RowCount; ++row)
            for (int col = 1; col < ColCount; ++col)
                if (board->cellRect(col, row).contains(at))
                    toggleGiven(stage, col, row);
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        // The keyboard works on the current cell, which may be in column 0 or past the end of the
        // word; toggleGiven ignores both.
        toggleGiven(stage, board->col(), board->row());
        return true;
    }
    return false;
}

// Keeps the typed texts as well as the draft, since they differ while a field is refused: the
// field shows the new typing and the draft still holds the last accepted bytes. Undo has to bring
// back both.
EditorWindow::Snapshot EditorWindow::snapshot() const
{
    Snapshot state;
    const std::vector<QLineEdit*> fields = allFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        state.texts[i] = fields[i]->text();
    state.draft = m_draft;
    return state;
}

// Puts back a recorded state for undo and redo. The problems are not part of a snapshot, so they
// are worked out again from the texts with the same two converters that takeField uses.
void EditorWindow::restore(const Snapshot& state)
{
    const std::vector<QLineEdit*> fields = allFields();
    m_draft = state.draft;
    m_problems.clear();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Fields that already show the right text are left alone, because setText would move their
        // cursor and drop their selection.
        if (fields[i]->text() != state.texts[i])
            fields[i]->setText(state.texts[i]);
        const QString kind = fields[i]->property(KindProperty).toString();
        const Typed typed = kind == QLatin1String("word") ? wordFromTyped(state.texts[i]) : lineFromTyped(state.texts[i]);
        if (!typed.problem.isEmpty())
            m_problems[fields[i]] = typed.problem;
    }
    refresh();
}

// Replaces the open set. The folder is tested before any member changes, so after a failure the
// set that was open stays as it was, with its typing and history. Callers ask about unsaved
// changes beforehand, because this method discards them.
bool EditorWindow::openFolder(const QString& setFolder)
{
    const QString folder = setFolderOf(setFolder);
    if (!holdsSet(folder)) {
        QMessageBox::warning(this, QStringLiteral("To'plamni ochib bo'lmaydi"), notASetText(folder));
        return false;
    }
    const SetReading reading = readSet(folder.toStdString());
    // m_folder has to be set first, since isReadOnly and the title work from it. m_onDisk
    // remembers the files as they are now, so that save can tell whether something else has
    // written them later.
    m_folder = folder;
    m_onDisk = setFileBytes(m_folder.toStdString());
    m_readOnly = isReadOnly();
    m_title = NamedSets::titleOfSet(m_folder);
    m_draft = reading.draft;
    m_readProblems = reading.problems;
    m_problems.clear();
    for (int stage = 0; stage < StageCount; ++stage) {
        StagePage& page = m_stages[static_cast<std::size_t>(stage)];
        for (int row = 0; row < RowCount; ++row) {
            const WordRow& word = m_draft.stages[static_cast<std::size_t>(stage)].rows[static_cast<std::size_t>(row)];
            page.words[static_cast<std::size_t>(row)]->setText(shown(word.word));
            page.clues[static_cast<std::size_t>(row)]->setText(shown(word.clue));
        }
        // Grade number 0 means the folder did not tell the grade. The letter rule needs one, so
        // both buttons are switched off and the tooltip says why; otherwise the tooltip is empty.
        const QString noGrade = m_title.gradeNumber == 0
            ? QStringLiteral("Papka nomidan sinf aniqlanmadi (savollar/<fan>/<sinf>)")
            : QString();
        for (QPushButton* button : {page.propose, page.reset}) {
            button->setEnabled(m_title.gradeNumber != 0);
            button->setToolTip(noGrade);
        }
    }
    for (int line = 0; line < SayingLineCount; ++line)
        m_saying[static_cast<std::size_t>(line)]->setText(shown(m_draft.saying[static_cast<std::size_t>(line)]));
    // An emptied stack counts as clean, so the title shows no modified mark for a set just opened.
    // It also keeps undo from bringing texts of the previous set into this one.
    m_undo.clear();
    showTitle();
    m_readOnlyBar->setVisible(m_readOnly);
    refresh();
    // The check runs at once here, so the findings list belongs to the new set as soon as it is
    // shown, without waiting for the timer.
    runChecker();
    statusBar()->clearMessage();
    if (!m_readProblems.isEmpty())
        statusBar()->showMessage(QStringLiteral("Fayllarda %1 ta buzilish bor: pastdagi ro'yxatga qarang. "
                                                "Saqlamaguningizcha diskda hech narsa o'zgarmaydi.")
                                     .arg(m_readProblems.size()));
    return true;
}

// One file that cannot be written is enough: a set with a single locked .txt among writable ones
// counts as read-only as a whole. A folder that cannot be written decides it before the files are
// looked at.
bool EditorWindow::isReadOnly() const
{
    if (!QFileInfo(m_folder).isWritable())
        return true;
    for (const QFileInfo& file : QDir(m_folder).entryInfoList({QStringLiteral("*.txt")}, QDir::Files))
        if (!file.isWritable())
            return true;
    return false;
}

void EditorWindow::showTitle()
{
    const QString name = m_title.grade.isEmpty() ? m_title.subject : m_title.subject + QLatin1Char(' ') + m_title.grade;
    // The three texts go in with one arg call, which replaces the places in a single pass. A
    // folder name that contains something like %2 is then left as it is.
    setWindowTitle(QStringLiteral("Krossword muharriri - %1%2 (%3)[*]")
                       .arg(name, m_readOnly ? QStringLiteral(", faqat o'qish uchun") : QString(),
                            QDir::toNativeSeparators(m_folder)));
}

void EditorWindow::fieldEdited(QLineEdit* field)
{
    // By the time textEdited arrives the field already shows the new text, so snapshot() would be
    // too late for the state before. The texts saved by the last refresh and the still unchanged
    // draft supply it, which is why this line must precede takeField.
    const Snapshot before{m_lastTexts, m_draft};
    takeField(field);
    const std::vector<QLineEdit*> fields = allFields();
    const auto index = std::find(fields.begin(), fields.end(), field) - fields.begin();
    // Typing in one field makes one step of the history until another field or the board is changed.
    record(before, static_cast<int>(index) + 1);
}

// Moves one field's text into the draft, or notes why it cannot. A refused text leaves the draft's
// earlier bytes in place and returns false; accepted text also clears the earlier problem. It
// records no history and redraws nothing, so the caller must follow it with record.
bool EditorWindow::takeField(QLineEdit* field)
{
    const QString kind = field->property(KindProperty).toString();
    const auto row = static_cast<std::size_t>(field->property(RowProperty).toInt());
    const Typed typed = kind == QLatin1String("word") ? wordFromTyped(field->text()) : lineFromTyped(field->text());
    if (!typed.problem.isEmpty()) {
        m_problems[field] = typed.problem;
        return false;
    }
    m_problems.erase(field);
    if (kind == QLatin1String("saying")) {
        m_draft.saying[row] = typed.bytes;
        return true;
    }
    WordRow& word = m_draft.stages[static_cast<std::size_t>(field->property(StageProperty).toInt())].rows[row];
    if (kind == QLatin1String("clue")) {
        word.clue = typed.bytes;
    } else {
        // The marks are refitted together with the word. toggleGiven checks a position against the
        // length of the word and then uses it in given, so the two must not change separately.
        word.given = fittedGiven(typed.bytes, word.given);
        word.word = typed.bytes;
    }
    return true;
}

void EditorWindow::toggleGiven(int stage, int col, int row)
{
    WordRow& word = m_draft.stages[static_cast<std::size_t>(stage)].rows[static_cast<std::size_t>(row)];
    if (col < 1 || static_cast<std::size_t>(col) > word.word.size())
        return;
    // Column 1 holds the first letter, so a click in column 3 changes index 2. The test above has
    // already dropped column 0 and columns past the last letter.
    const auto index = static_cast<std::size_t>(col - 1);
    if (alwaysGiven(word.word[index])) {
        statusBar()->showMessage(QStringLiteral("Apostrof va bosh harf doim beriladi: o'quvchi ularni yozmaydi"), 5000);
        return;
    }
    Snapshot before = snapshot();
    word.given[index] = word.given[index] == '1' ? '0' : '1';
    // The key -1 makes each click a separate undo step, even when the same cell is clicked twice
    // in a row.
    record(before, -1);
}

// Adds the rule's letters to the marks already there, because withProposed also receives the
// current marks. When nothing changes the method stops before record, so the history gets no step
// that would undo to the same state.
void EditorWindow::proposeGiven(int stage)
{
    Snapshot before = snapshot();
    for (WordRow& word : m_draft.stages[static_cast<std::size_t>(stage)].rows)
        word.given = withProposed(word.word, word.given, m_title.gradeNumber);
    if (before.draft == m_draft) {
        statusBar()->showMessage(QStringLiteral("Qoida bergan harflarning hammasi allaqachon berilgan"), 5000);
        return;
    }
    record(before, -1);
}

void EditorWindow::resetGiven(int stage)
{
    if (!askYes(this, QStringLiteral("Qoidaga qaytarish"),
                QStringLiteral("%1-krossvordda siz qo'shgan berilgan harflar olib tashlanib, faqat %2 "
                               "qoidasidagilari qoladi. Davom etamizmi?")
                    .arg(stage + 1)
                    .arg(m_title.grade)))
        return;
    Snapshot before = snapshot();
    // Unlike proposeGiven, the current marks are not passed in, so the letters the teacher gave by
    // hand are lost. That is why the question comes first; undo can still bring them back.
    for (WordRow& word : m_draft.stages[static_cast<std::size_t>(stage)].rows)
        word.given = proposedGiven(word.word, m_title.gradeNumber);
    if (before.draft != m_draft)
        record(before, -1);
}

// Call it after the fields and the draft have changed: the snapshot taken here is the state after.
// The push runs the command's first redo, which restores nothing, and may merge it into the
// previous step. The refresh then brings the boards, messages and title up to date.
void EditorWindow::record(const Snapshot& before, int mergeKey)
{
    m_undo.push(new SnapshotCommand(this, before, snapshot(), mergeKey));
    refresh();
}

// Rebuilds what is derived from the fields, the draft and m_problems. It is the common last step
// of opening, editing, undoing and saving, so a new derived value belongs here.
void EditorWindow::refresh()
{
    // These are the texts that fieldEdited uses as the state before the next keystroke. Missing
    // this after a change would make the next undo go back too far.
    m_lastTexts = snapshot().texts;
    m_draft.refused.clear();
    for (QLineEdit* field : allFields())
        if (const auto found = m_problems.find(field); found != m_problems.end())
            m_draft.refused << QStringLiteral("%1: %2").arg(field->accessibleName(), found->second);
    for (int stage = 0; stage < StageCount; ++stage) {
        StagePage& page = m_stages[static_cast<std::size_t>(stage)];
        // refusedRows must be current before refreshBoard, which blanks those rows. A refused clue
        // does not count here, as the board shows words; its message still appears under the row.
        for (std::size_t row = 0; row < static_cast<std::size_t>(RowCount); ++row)
            page.refusedRows[row] = m_problems.contains(page.words[row]);
        refreshBoard(stage);
        for (std::size_t row = 0; row < static_cast<std::size_t>(RowCount); ++row) {
            QStringList problems;
            for (QLineEdit* field : {page.words[row], page.clues[row]})
                if (const auto found = m_problems.find(field); found != m_problems.end())
                    problems << found->second;
            page.wordProblems[row]->setText(problems.join(QLatin1Char('\n')));
            page.wordProblems[row]->setVisible(!problems.isEmpty());
            page.words[row]->setAccessibleDescription(problems.join(QLatin1Char(' ')));
        }
    }
    setWindowModified(!m_undo.isClean());
    // Restarts the wait, so the checker sees the draft after the changes have paused.
    m_checkLater.start();
}

// Builds the answer and mask rows from the draft as they would stand in a stage file and loads
// them into the page's board. Nothing is read from disk, so unsaved changes show at once.
void EditorWindow::refreshBoard(int stage)
{
    StagePage& page = m_stages[static_cast<std::size_t>(stage)];
    StageText text;
    for (int row = 0; row < RowCount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        const WordRow& word = m_draft.stages[static_cast<std::size_t>(stage)].rows[r];
        // The draft still holds the older accepted word for a refused row. An empty text is used
        // instead, and the marks are fitted to that same text so both rows agree in length.
        const std::string cells = page.refusedRows[r] ? std::string() : word.word;
        text.answerRows[r] = answerRow(row, cells);
        text.maskRows[r] = maskRow(fittedGiven(cells, word.given));
    }
    // The game's own loading: the board shows what the pupil sees at the start.
    page.cells.takeStage(text);
    page.board->allCellsChanged();
}

// Finds the field behind a one-based line of a file, or null when no field stands for it. The
// words come first, then the rows of given letters, then the clues.
QWidget* EditorWindow::fieldFor(const std::string& fileName, int line) const
{
    if (fileName == SayingFileName)
        return line >= 1 && line <= SayingLineCount ? m_saying[static_cast<std::size_t>(line - 1)] : nullptr;
    for (int stage = 0; stage < StageCount; ++stage) {
        if (fileName != stageFileName(stage + 1))
            continue;
        const StagePage& page = m_stages[static_cast<std::size_t>(stage)];
        if (line >= 1 && line <= 2 * RowCount)
            return page.words[static_cast<std::size_t>((line - 1) % RowCount)];
        if (line > 2 * RowCount && line <= StageLineCount)
            return page.clues[static_cast<std::size_t>(line - 1 - 2 * RowCount)];
    }
    return nullptr;
}

// Checks the draft, not the files of the open set: it is written to a temporary folder that is
// used again at each run. Besides filling the list it leaves the number of errors in
// m_checkerErrors, which save reads. Refused fields are not in the draft and are added by
// showFindings.
void EditorWindow::runChecker()
{
    std::vector<std::pair<QString, QWidget*>> found;
    m_checkerErrors = 0;
    // The checker reads a set only from savollar/<subject>/<grade>: the draft goes into such a folder.
    const QString checked = m_checkFolder.path() + QStringLiteral("/savollar/1/5");
    if (m_checkFolder.isValid() && QDir().mkpath(checked)) {
        try {
            saveSet(checked.toStdString(), m_draft);
            const SetChecker checker;
            for (const Finding& finding : checker.checkSet(checked.toStdString())) {
                const std::string fileName = QFileInfo(QString::fromStdString(finding.path)).fileName().toStdString();
                QWidget* field = fieldFor(fileName, finding.line);
                // A finding on no field (a whole crossword) is named as the checker names its place.
                Finding inThisSet = finding;
                // With the bare file name, the place shown to the teacher does not include the
                // temporary folder.
                inThisSet.path = fileName;
                QString where = field ? field->accessibleName() : QString::fromStdString(findingPlace(inThisSet));
                if (fileName == SayingFileName && !field)
                    where = QStringLiteral("Hikmat");
                const bool mask = finding.line > RowCount && finding.line <= 2 * RowCount && fileName != SayingFileName;
                if (mask)
                    where += QStringLiteral(" (berilgan harflar)");
                if (finding.severity == Severity::Error)
                    ++m_checkerErrors;
                found.emplace_back(QStringLiteral("%1 — %2: %3")
                                       .arg(where,
                                            finding.severity == Severity::Error ? QStringLiteral("xato")
                                                                                : QStringLiteral("ogohlantirish"),
                                            QString::fromStdString(finding.message)),
                                   field);
            }
        } catch (const FileWriteError& error) {
            // The check also runs from the timer while the teacher types, so a failed write
            // becomes a line in the list instead of a message box that would interrupt.
            found.emplace_back(QStringLiteral("Tekshirib bo'lmadi: %1").arg(QString::fromUtf8(error.what())), nullptr);
        }
    }
    showFindings(found);
}

// Fills the list anew in a fixed order: refused fields, damage found when the files were read,
// then the checker's findings. The line saying that there are no problems is added only when these
// three gave nothing.
void EditorWindow::showFindings(const std::vector<std::pair<QString, QWidget*>>& checkerFindings)
{
    m_findings->clear();
    const auto add = [this](const QString& text, QWidget* field) {
        auto* item = new QListWidgetItem(text, m_findings);
        // The pointer is stored as an integer that goToFinding turns back into a widget. A finding
        // without a field stores 0.
        item->setData(FieldRole, QVariant::fromValue(reinterpret_cast<quintptr>(field)));
        int page = 0;
        if (field && field->property(KindProperty).toString() == QLatin1String("saying"))
            page = SayingPage;
        else if (field)
            page = field->property(StageProperty).toInt();
        item->setData(PageRole, page);
    };
    for (QLineEdit* field : allFields())
        if (const auto found = m_problems.find(field); found != m_problems.end())
            add(QStringLiteral("%1 — xato, saqlanmaydi: %2").arg(field->accessibleName(), found->second), field);
    for (const QString& problem : m_readProblems)
        add(QStringLiteral("Faylda: %1").arg(problem), nullptr);
    for (const auto& [text, field] : checkerFindings)
        add(text, field);
    if (m_findings->count() == 0)
        m_findings->addItem(QStringLiteral("Xato ham, ogohlantirish ham yo'q"));
}

// Guards saving, printing and trying. The draft holds the earlier bytes of a refused field, so
// going on would use a text different from the one on the screen. It stops at the first refused
// field in the order of allFields, names it and puts the cursor there; action is the title of the
// message.
bool EditorWindow::noRefusedField(const QString& action)
{
    for (QLineEdit* field : allFields()) {
        const auto found = m_problems.find(field);
        if (found == m_problems.end())
            continue;
        QMessageBox::warning(this, action,
                             QStringLiteral("%1: %2\n\nBu maydon tuzatilmaguncha to'plam saqlanmaydi, chop "
                                            "etilmaydi va o'yinda sinalmaydi.")
                                 .arg(field->accessibleName(), found->second));
        m_pages->setCurrentIndex(field->property(KindProperty).toString() == QLatin1String("saying")
                                     ? SayingPage
                                     : field->property(StageProperty).toInt());
        field->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool EditorWindow::writeTo(const QString& folder)
{
    try {
        saveSet(folder.toStdString(), m_draft);
    } catch (const FileWriteError& error) {
        // The system's own reason is English: the teacher gets the file and what usually causes it.
        const QString what = QString::fromUtf8(error.what());
        QMessageBox::critical(this, QStringLiteral("Saqlab bo'lmadi"),
                              QStringLiteral("%1.\nBu papkaga yozishga ruxsat yo'q yoki disk to'la.\n\nEski fayl o'zgarmadi.")
                                  .arg(what.left(what.lastIndexOf(QStringLiteral("\". ")) + 1)));
        return false;
    }
    // Done only after a successful write. Reading the files back keeps the next save from taking
    // this one for a change by another program. The clean mark removes the modified sign, and the
    // damage found at reading no longer applies to the rewritten files.
    m_onDisk = setFileBytes(folder.toStdString());
    m_undo.setClean();
    m_readProblems.clear();
    refresh();
    statusBar()->showMessage(QStringLiteral("Saqlandi: %1").arg(QDir::toNativeSeparators(folder)), 5000);
    return true;
}

// Returns true only when the set was written, here or under another name, since settleUnsaved and
// tryInGame go on only then. The steps run in order: refused fields, a read-only set, errors of
// the checker, changes on disk, and last the write.
bool EditorWindow::save()
{
    if (!noRefusedField(QStringLiteral("Saqlab bo'lmaydi")))
        return false;
    if (m_readOnly) {
        return askYes(this, QStringLiteral("Saqlash"),
                      QStringLiteral("Bu to'plam faqat o'qish uchun, uni shu joyda saqlab bo'lmaydi. Boshqa nom "
                                     "bilan saqlaysizmi?"))
            && saveAs();
    }
    // A check may still be waiting on the timer. Running it now makes m_checkerErrors count the
    // errors of the draft about to be written. Warnings do not lead to a question.
    runChecker();
    if (m_checkerErrors > 0) {
        QMessageBox question(QMessageBox::Question, QStringLiteral("Saqlash"),
                             QStringLiteral("To'plamda %1 ta xato bor (pastdagi ro'yxatga qarang): o'yin uni "
                                            "to'g'ri ko'rsatmasligi mumkin. Baribir saqlaysizmi?")
                                 .arg(m_checkerErrors),
                             QMessageBox::NoButton, this);
        QPushButton* anyway = question.addButton(QStringLiteral("Baribir &saqlash"), QMessageBox::AcceptRole);
        QPushButton* cancel = question.addButton(QStringLiteral("&Bekor qilish"), QMessageBox::RejectRole);
        question.setDefaultButton(cancel);
        question.exec();
        if (question.clickedButton() != anyway)
            return false;
    }
    // Another editor or program may have written the set since it was read: its work is not overwritten
    // without asking.
    const QStringList changed = changedFiles(m_onDisk, setFileBytes(m_folder.toStdString()));
    if (!changed.isEmpty()) {
        QMessageBox question(QMessageBox::Warning, QStringLiteral("Fayllar o'zgargan"),
                             QStringLiteral("Siz ochganingizdan keyin bu to'plamni boshqa oyna yoki dastur "
                                            "o'zgartirgan (%1). Nima qilamiz?")
                                 .arg(changed.join(QStringLiteral(", "))),
                             QMessageBox::NoButton, this);
        QPushButton* reload = question.addButton(QStringLiteral("&Diskdagisini ochish"), QMessageBox::DestructiveRole);
        QPushButton* overwrite = question.addButton(QStringLiteral("&Ustiga yozish"), QMessageBox::AcceptRole);
        QPushButton* other = question.addButton(QStringLiteral("Boshqa &nom bilan saqlash..."), QMessageBox::ActionRole);
        QPushButton* cancel = question.addButton(QStringLiteral("&Bekor qilish"), QMessageBox::RejectRole);
        question.setDefaultButton(cancel);
        question.exec();
        if (question.clickedButton() == reload) {
            // Opening the set again drops the teacher's own changes in favour of those on disk.
            // The result is false because nothing was saved, so a close or a trial that asked for
            // the save stops too.
            openFolder(m_folder);
            return false;
        }
        if (question.clickedButton() == other)
            return saveAs();
        // Cancel and closing the box both end here, and the files stay as they are.
        if (question.clickedButton() != overwrite)
            return false;
    }
    return writeTo(m_folder);
}

bool EditorWindow::saveAs()
{
    if (!noRefusedField(QStringLiteral("Saqlab bo'lmaydi")))
        return false;
    // The draft is handed over, so the new set holds the unsaved changes. An empty folder name
    // means that no set was made, and the open one is kept with its typing.
    const QString made = SetDialogs::saveAs(this, m_folder, m_draft);
    if (made.isEmpty())
        return false;
    // The typing is in the new set now: editing goes on there, and the old set stays as it was on disk.
    openChosen(made);
    return true;
}

// Takes the result of a dialog. An empty name means that nothing was chosen and the present set
// stays open; otherwise the choice is remembered for the picker before it is opened.
void EditorWindow::openChosen(const QString& folder)
{
    if (!folder.isEmpty()) {
        SetPicker::remember(folder);
        openFolder(folder);
    }
}

// True means that the caller may leave the present state. Discarding returns true but reverts
// nothing: the typing goes when another set is opened or the window closes, and it is still there
// if the next dialog is cancelled. Saving passes on the result of save, so a failed or declined
// save also holds the caller back.
bool EditorWindow::settleUnsaved()
{
    if (m_undo.isClean())
        return true;
    QMessageBox question(QMessageBox::Question, QStringLiteral("Krossword muharriri"),
                         QStringLiteral("O'zgarishlar saqlanmagan. Saqlaysizmi?"), QMessageBox::NoButton, this);
    QPushButton* saveButton = question.addButton(QStringLiteral("&Saqlash"), QMessageBox::AcceptRole);
    QPushButton* discard = question.addButton(QStringLiteral("Saqla&maslik"), QMessageBox::DestructiveRole);
    question.addButton(QStringLiteral("&Bekor qilish"), QMessageBox::RejectRole);
    question.setDefaultButton(saveButton);
    question.exec();
    if (question.clickedButton() == saveButton)
        return save();
    return question.clickedButton() == discard;
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (settleUnsaved())
        event->accept();
    else
        event->ignore();
}

void EditorWindow::openDialog()
{
    if (!settleUnsaved())
        return;
    // The dialog starts in the parent of the open folder, so from savollar/1/5 it shows
    // savollar/1, where the neighbouring grades are.
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("To'plam papkasini ochish"),
                                                             QFileInfo(m_folder).absolutePath());
    if (!folder.isEmpty())
        openFolder(folder);
}

// Prints from the draft, so unsaved changes are on the paper and no save is needed.
void EditorWindow::print()
{
    if (!noRefusedField(QStringLiteral("Chop etib bo'lmaydi")))
        return;
    PrintDialog dialog(m_draft, m_title, m_printOptions, this);
    dialog.exec();
    // Taken over however the dialog was closed, so the next printing starts from the same choices.
    m_printOptions = dialog.options();
    if (!dialog.writtenTo().isEmpty())
        statusBar()->showMessage(dialog.writtenTo());
}

// Saves if needed, prepares a folder to play from and starts the game on the crossword in front.
// The save question is skipped when nothing has changed and the files were read without damage.
void EditorWindow::tryInGame()
{
    // The game reads the files: unsaved typing, and repairs of a damaged file, are saved first.
    const bool unsaved = !m_undo.isClean() || !m_readProblems.isEmpty();
    if (!noRefusedField(QStringLiteral("O'yinda sinab bo'lmaydi")) || (unsaved && !save()))
        return;
    // Saving may have made a named set of a read-only one: what is tried is the set open now.
    QString problem;
    // The folder returned becomes the working directory of the game. An empty result means that
    // none could be prepared, and problem then holds the reason to show.
    const QString root = TrialFolder::playFolderFor(
        m_folder, QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/sinash"),
        {DataFolders::teacherFolder(), DataFolders::installedFolder()}, problem);
    if (root.isEmpty()) {
        QMessageBox::information(this, QStringLiteral("O'yinda sinash"), problem);
        return;
    }
    // The crossword of the page in front; the saying's page tries the first.
    const int stage = m_pages->currentIndex() < StageCount ? m_pages->currentIndex() + 1 : 1;
    const QString game = QCoreApplication::applicationDirPath() + QStringLiteral("/krossword");
    // The game is detached: the editor does not wait for it, and it keeps running if the editor is
    // closed. Here the stage counts from 1, so the second tab gives --krossvord=2.
    if (!QProcess::startDetached(game, {QStringLiteral("--krossvord=%1").arg(stage)}, root)) {
        QMessageBox::critical(this, QStringLiteral("O'yinda sinash"), QStringLiteral("O'yinni ochib bo'lmadi: %1").arg(game));
        return;
    }
    // The menu's words for the grade: a named set's title also carries its name.
    const SetAbout about = NamedSets::describe(m_folder).value();
    const SetTitle grade = titleOfFolder(QStringLiteral("savollar/%1/%2").arg(about.subject).arg(about.grade));
    statusBar()->showMessage(QStringLiteral("O'yin ochildi: menyuda \"%1\" ustunidagi \"%2\" ni tanlang, "
                                            "%3-krossvord ochiladi")
                                 .arg(grade.subject.toLower(), grade.grade)
                                 .arg(stage),
                             10000);
}

// Puts the word list on the clipboard into the rows of one crossword, from firstRow down. The menu
// passes the open tab and row 0, so stage can be the saying's page, which is turned away; a paste
// into a field passes that field's own row.
void EditorWindow::pasteWordList(int stage, int firstRow)
{
    if (stage >= StageCount) {
        statusBar()->showMessage(QStringLiteral("So'zlar ro'yxatini krossvord sahifasiga qo'ying"), 5000);
        return;
    }
    const std::vector<PastedRow> rows = parseWordList(QGuiApplication::clipboard()->text());
    if (rows.empty()) {
        QMessageBox::information(this, QStringLiteral("So'zlar ro'yxatini qo'yish"),
                                 QStringLiteral("Xotirada \"so'z - savol\" qatorlari yo'q. Har qatorda so'z, keyin "
                                                "tire, tabulyatsiya yoki ikki nuqta, keyin savol bo'lsin."));
        return;
    }
    Snapshot before = snapshot();
    StagePage& page = m_stages[static_cast<std::size_t>(stage)];
    const auto first = static_cast<std::size_t>(firstRow);
    // Rows past the end of the page are left out, and the closing message counts them. Five pairs
    // pasted at row index 4 have room for 7 - 4 = 3, so two are reported as not fitting.
    const std::size_t count = std::min(rows.size(), static_cast<std::size_t>(RowCount) - first);
    for (std::size_t r = first; r < first + count; ++r) {
        page.words[r]->setText(rows[r - first].word);
        page.clues[r]->setText(numberedClue(static_cast<int>(r), rows[r - first].clue));
        // setText does not send textEdited, so the fields are taken into the draft by hand. The
        // state before was captured ahead of the loop, which makes the whole paste one undo step.
        takeField(page.words[r]);
        takeField(page.clues[r]);
        WordRow& word = m_draft.stages[static_cast<std::size_t>(stage)].rows[r];
        // A new word gets the marks of the rule, not those of the word it replaces. For a refused
        // word the draft still holds the old one, so its marks are left as they were.
        if (!m_problems.contains(page.words[r]))
            word.given = proposedGiven(word.word, m_title.gradeNumber);
    }
    record(before, -1);
    statusBar()->showMessage(rows.size() > count
                                 ? QStringLiteral("%1 ta qator qo'yildi; qolgan %2 tasi sig'madi (sahifada 7 qator)")
                                       .arg(count)
                                       .arg(rows.size() - count)
                                 : QStringLiteral("%1 ta qator qo'yildi").arg(count),
                             8000);
}
