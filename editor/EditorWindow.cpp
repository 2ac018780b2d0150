// krossword-editor's window: pages of words and clues with the board preview, findings, save, print, trial.
#include "EditorWindow.h"

#include "SetDialogs.h"
#include "SetPicker.h"
#include "WordRules.h"
#include "crossword/BoardLook.h"
#include "toolkit/CodePage.h"
#include "toolkit/StringGrid.h"
#include "tools/SetChecker.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QUndoCommand>
#include <QVBoxLayout>

using namespace krossword;

namespace {

const char* const KindProperty = "krosswordField";   // "word", "clue" or "saying"
const char* const StageProperty = "krosswordStage";  // 0..2
const char* const RowProperty = "krosswordRow";      // row of the board, or line of the saying
constexpr int SayingPage = StageCount;
constexpr int FieldRole = Qt::UserRole;
constexpr int PageRole = Qt::UserRole + 1;

// One change of the set, kept as the whole state before and after: the set is small, and a snapshot
// cannot drift from what the fields showed.
class SnapshotCommand : public QUndoCommand {
public:
    SnapshotCommand(EditorWindow* window, EditorWindow::Snapshot before, EditorWindow::Snapshot after, int mergeKey)
        : m_window(window), m_before(std::move(before)), m_after(std::move(after)), m_mergeKey(mergeKey)
    {
    }
    int id() const override { return m_mergeKey; }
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
        m_pushed = true;
    }

private:
    EditorWindow* m_window;
    EditorWindow::Snapshot m_before;
    EditorWindow::Snapshot m_after;
    int m_mergeKey;
    bool m_pushed = false;
};

QString shown(const std::string& bytes)
{
    return CodePage::toUnicode(bytes);
}

bool isUndoOrRedo(const QKeyEvent* key)
{
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
        || QKeySequence(key->keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_Y);
}

} // namespace

EditorWindow::EditorWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Krossword muharriri[*]"));
    createPages();
    createActions();
    m_checkLater.setSingleShot(true);
    m_checkLater.setInterval(150);
    connect(&m_checkLater, &QTimer::timeout, this, &EditorWindow::runChecker);
    connect(&m_undo, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
}

void EditorWindow::createPages()
{
    m_pages = new QTabWidget;
    m_pages->setAccessibleName(QStringLiteral("Sahifalar"));
    for (int stage = 0; stage < StageCount; ++stage)
        m_pages->addTab(createStagePage(stage), QStringLiteral("%1-krossvord").arg(stage + 1));
    m_pages->addTab(createSayingPage(), QStringLiteral("Hikmat"));

    m_findings = new QListWidget;
    m_findings->setAccessibleName(QStringLiteral("Tekshiruv natijalari"));
    m_findings->setWordWrap(true);
    const auto goToFinding = [this](QListWidgetItem* item) {
        m_pages->setCurrentIndex(item->data(PageRole).toInt());
        if (auto* field = reinterpret_cast<QWidget*>(item->data(FieldRole).value<quintptr>()))
            field->setFocus(Qt::OtherFocusReason);
    };
    connect(m_findings, &QListWidget::itemClicked, this, goToFinding);
    connect(m_findings, &QListWidget::itemActivated, this, goToFinding);

    auto* findingsBox = new QWidget;
    auto* findingsLayout = new QVBoxLayout(findingsBox);
    findingsLayout->setContentsMargins(0, 0, 0, 0);
    auto* findingsTitle = new QLabel(QStringLiteral("Tekshiruv natijalari (tanlasangiz, maydonga o'tadi):"));
    findingsTitle->setBuddy(m_findings);
    findingsLayout->addWidget(findingsTitle);
    findingsLayout->addWidget(m_findings);

    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(m_pages);
    split->addWidget(findingsBox);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    setCentralWidget(split);
    statusBar();
}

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
        rows->addWidget(number, 2 * row + 1, 0);
        rows->addWidget(page.words[r], 2 * row + 1, 1);
        rows->addWidget(page.clues[r], 2 * row + 1, 2);
        rows->addWidget(page.wordProblems[r], 2 * row + 2, 1, 1, 2);
    }
    rows->setColumnStretch(2, 1);
    rows->setRowStretch(2 * RowCount + 1, 1);
    layout->addLayout(rows, 1);

    auto* side = new QVBoxLayout;
    page.board = new StringGrid(ColCount, RowCount, 1);
    page.board->setFixedSize(313, 225);
    BoardLook::dress(*page.board);
    StringGrid* board = page.board;
    const Board& cells = page.cells;
    board->setCellTextHook([&cells](int col, int row) { return cells.cell(col, row); });
    board->setDrawCellHook([board](int col, int row, const QRect& rect, QPainter& canvas) {
        BoardLook::drawCell(*board, col, row, rect, canvas);
    });
    board->setAccessibleName(QStringLiteral("%1-krossvord jadvali").arg(stage + 1));
    board->setAccessibleDescription(
        QStringLiteral("Katakni bosing yoki Probel: berilgan harf bilan ochiq katak almashadi"));
    board->installEventFilter(this);
    board->setProperty(StageProperty, stage);
    side->addWidget(new QLabel(QStringLiteral("O'quvchi ko'radigan jadval (katakni bosing: berilgan / ochiq)")));
    side->addWidget(board);
    page.propose = new QPushButton(QStringLiteral("Harflarni taklif qilish"));
    page.propose->setAccessibleDescription(QStringLiteral("Sinf qoidasi bo'yicha berilgan harflarni tanlaydi"));
    connect(page.propose, &QPushButton::clicked, this, [this, stage] { proposeGiven(stage); });
    side->addWidget(page.propose);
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

void EditorWindow::createActions()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Fayl"));
    // Whole sets: the picker, a new set, another name, and sets to and from other computers in one file.
    const auto openChosen = [this](const QString& folder) {
        if (!folder.isEmpty()) {
            SetPicker::remember(folder);
            openFolder(folder);
        }
    };
    QAction* open = file->addAction(QStringLiteral("&Ochish..."), this, [this, openChosen] {
        if (settleUnsaved())
            openChosen(SetPicker::choose(this, m_folder));
    });
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    file->addAction(QStringLiteral("&Yangi to'plam..."), this, [this, openChosen] {
        if (settleUnsaved())
            openChosen(SetDialogs::newSet(this, m_folder));
    });
    file->addAction(QStringLiteral("Boshqa &nom bilan saqlash..."), this, [this, openChosen] {
        // A refused field is named by save(), which saves nothing while there is one.
        if (m_problems.empty() || save()) {
            const QString made = SetDialogs::saveAs(this, m_folder, m_draft);
            if (!made.isEmpty())
                m_undo.setClean();
            openChosen(made);
        }
    });
    file->addAction(QStringLiteral("Papkani &tanlab ochish..."), this, &EditorWindow::openDialog);
    file->addAction(QStringLiteral("&Eksport (faylga)..."), this, [this] {
        if (settleUnsaved())
            SetDialogs::exportSets(this, m_folder);
    });
    file->addAction(QStringLiteral("&Import (fayldan)..."), this, [this, openChosen] {
        if (settleUnsaved())
            openChosen(SetDialogs::importPack(this));
    });
    file->addSeparator();
    QAction* saveAction = file->addAction(QStringLiteral("&Saqlash"), this, [this] { save(); });
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* printAction = file->addAction(QStringLiteral("&Chop etish..."), this, &EditorWindow::print);
    printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction* tryAction = file->addAction(QStringLiteral("O'yinda sinash"), this, &EditorWindow::tryInGame);
    tryAction->setToolTip(QStringLiteral("To'plamni saqlab, o'yinni shu to'plamlar bilan ochadi"));
    file->addSeparator();
    QAction* quit = file->addAction(QStringLiteral("&Chiqish"), this, &QWidget::close);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Tahrir"));
    QAction* undo = m_undo.createUndoAction(this, QStringLiteral("Bekor qilish"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = m_undo.createRedoAction(this, QStringLiteral("Qaytarish"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addAction(undo);
    edit->addAction(redo);

    QToolBar* tools = addToolBar(QStringLiteral("Asboblar"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->addActions({open, saveAction, printAction, undo, redo, tryAction});

    for (QLineEdit* field : allFields()) {
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this, [this, field] { fieldEdited(field); });
    }
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The fields' own undo would bypass the set's history: Ctrl+Z and Ctrl+Y always go to the window's.
    if (qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::ShortcutOverride && isUndoOrRedo(static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && isUndoOrRedo(static_cast<QKeyEvent*>(event))) {
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo) ? m_undo.undo() : m_undo.redo();
            return true;
        }
        return false;
    }
    auto* board = qobject_cast<StringGrid*>(watched);
    if (!board)
        return false;
    const int stage = board->property(StageProperty).toInt();
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        for (int row = 0; row < RowCount; ++row)
            for (int col = 1; col < ColCount; ++col)
                if (board->cellRect(col, row).contains(at))
                    toggleGiven(stage, col, row);
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        toggleGiven(stage, board->col(), board->row());
        return true;
    }
    return false;
}

EditorWindow::Snapshot EditorWindow::snapshot() const
{
    Snapshot state;
    const std::vector<QLineEdit*> fields = allFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        state.texts[i] = fields[i]->text();
    state.draft = m_draft;
    return state;
}

void EditorWindow::restore(const Snapshot& state)
{
    const std::vector<QLineEdit*> fields = allFields();
    m_draft = state.draft;
    m_problems.clear();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i]->text() != state.texts[i])
            fields[i]->setText(state.texts[i]);
        const QString kind = fields[i]->property(KindProperty).toString();
        const Typed typed = kind == QLatin1String("word") ? wordFromTyped(state.texts[i]) : lineFromTyped(state.texts[i]);
        if (!typed.problem.isEmpty())
            m_problems[fields[i]] = typed.problem;
    }
    refresh();
}

void EditorWindow::openFolder(const QString& setFolder)
{
    const SetReading reading = readSet(setFolder.toStdString());
    m_folder = QDir::cleanPath(QDir(setFolder).absolutePath());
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
        page.propose->setEnabled(m_title.gradeNumber != 0);
        if (m_title.gradeNumber == 0)
            page.propose->setToolTip(QStringLiteral("Papka nomidan sinf aniqlanmadi (savollar/<fan>/<sinf>)"));
    }
    for (int line = 0; line < SayingLineCount; ++line)
        m_saying[static_cast<std::size_t>(line)]->setText(shown(m_draft.saying[static_cast<std::size_t>(line)]));
    m_undo.clear();
    setWindowTitle(QStringLiteral("Krossword muharriri - %1 (%2)[*]")
                       .arg(m_title.grade.isEmpty() ? m_title.subject : m_title.subject + QLatin1Char(' ') + m_title.grade,
                            QDir::toNativeSeparators(m_folder)));
    refresh();
    runChecker();
    if (!m_readProblems.isEmpty())
        statusBar()->showMessage(QStringLiteral("Fayllarda %1 ta buzilish bor: pastdagi ro'yxatga qarang. "
                                                "Saqlamaguningizcha diskda hech narsa o'zgarmaydi.")
                                     .arg(m_readProblems.size()));
}

void EditorWindow::fieldEdited(QLineEdit* field)
{
    const Snapshot before{m_lastTexts, m_draft};
    takeField(field);
    const std::vector<QLineEdit*> fields = allFields();
    const auto index = std::find(fields.begin(), fields.end(), field) - fields.begin();
    // Typing in one field makes one step of the history until another field or the board is changed.
    record(before, static_cast<int>(index) + 1);
}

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
    const auto index = static_cast<std::size_t>(col - 1);
    if (alwaysGiven(word.word[index])) {
        statusBar()->showMessage(QStringLiteral("Apostrof va bosh harf doim beriladi: o'quvchi ularni yozmaydi"), 5000);
        return;
    }
    Snapshot before = snapshot();
    word.given[index] = word.given[index] == '1' ? '0' : '1';
    record(before, -1);
}

void EditorWindow::proposeGiven(int stage)
{
    Snapshot before = snapshot();
    for (WordRow& word : m_draft.stages[static_cast<std::size_t>(stage)].rows)
        word.given = proposedGiven(word.word, m_title.gradeNumber);
    if (before.draft == m_draft)
        return;
    record(before, -1);
}

void EditorWindow::record(const Snapshot& before, int mergeKey)
{
    m_undo.push(new SnapshotCommand(this, before, snapshot(), mergeKey));
    refresh();
}

void EditorWindow::refresh()
{
    m_lastTexts = snapshot().texts;
    for (int stage = 0; stage < StageCount; ++stage) {
        refreshBoard(stage);
        StagePage& page = m_stages[static_cast<std::size_t>(stage)];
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
    m_checkLater.start();
}

void EditorWindow::refreshBoard(int stage)
{
    StagePage& page = m_stages[static_cast<std::size_t>(stage)];
    StageText text;
    for (int row = 0; row < RowCount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        const WordRow& word = m_draft.stages[static_cast<std::size_t>(stage)].rows[r];
        text.answerRows[r] = answerRow(row, word.word);
        text.maskRows[r] = maskRow(fittedGiven(word.word, word.given));
    }
    // The game's own loading: the board shows what the pupil sees at the start.
    page.cells.takeStage(text);
    page.board->allCellsChanged();
}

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

void EditorWindow::runChecker()
{
    std::vector<std::pair<QString, QWidget*>> found;
    // The checker reads a set only from savollar/<subject>/<grade>: the draft goes into such a folder.
    const QString checked = m_checkFolder.path() + QStringLiteral("/savollar/1/5");
    if (m_checkFolder.isValid() && QDir().mkpath(checked)) {
        try {
            saveSet(checked.toStdString(), m_draft);
            const SetChecker checker;
            for (const Finding& finding : checker.checkSet(checked.toStdString())) {
                const std::string fileName = QFileInfo(QString::fromStdString(finding.path)).fileName().toStdString();
                QWidget* field = fieldFor(fileName, finding.line);
                QString where = field ? field->accessibleName() : QString::fromStdString(fileName);
                if (fileName == SayingFileName && !field)
                    where = QStringLiteral("Hikmat");
                const bool mask = finding.line > RowCount && finding.line <= 2 * RowCount && fileName != SayingFileName;
                if (mask)
                    where += QStringLiteral(" (berilgan harflar)");
                found.emplace_back(QStringLiteral("%1 — %2: %3")
                                       .arg(where,
                                            finding.severity == Severity::Error ? QStringLiteral("xato")
                                                                                : QStringLiteral("ogohlantirish"),
                                            QString::fromStdString(finding.message)),
                                   field);
            }
        } catch (const FileWriteError& error) {
            found.emplace_back(QStringLiteral("Tekshirib bo'lmadi: %1").arg(QString::fromLocal8Bit(error.what())), nullptr);
        }
    }
    showFindings(found);
}

void EditorWindow::showFindings(const std::vector<std::pair<QString, QWidget*>>& checkerFindings)
{
    m_findings->clear();
    const auto add = [this](const QString& text, QWidget* field) {
        auto* item = new QListWidgetItem(text, m_findings);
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

bool EditorWindow::save()
{
    for (QLineEdit* field : allFields()) {
        const auto found = m_problems.find(field);
        if (found == m_problems.end())
            continue;
        QMessageBox::warning(this, QStringLiteral("Saqlab bo'lmaydi"),
                             QStringLiteral("%1: %2").arg(field->accessibleName(), found->second));
        m_pages->setCurrentIndex(field->property(KindProperty).toString() == QLatin1String("saying")
                                     ? SayingPage
                                     : field->property(StageProperty).toInt());
        field->setFocus(Qt::OtherFocusReason);
        return false;
    }
    try {
        saveSet(m_folder.toStdString(), m_draft);
    } catch (const FileWriteError& error) {
        QMessageBox::critical(this, QStringLiteral("Saqlab bo'lmadi"),
                              QStringLiteral("%1\n\nEski fayl o'zgarmadi.").arg(QString::fromLocal8Bit(error.what())));
        return false;
    }
    m_undo.setClean();
    m_readProblems.clear();
    refresh();
    statusBar()->showMessage(QStringLiteral("Saqlandi: %1").arg(QDir::toNativeSeparators(m_folder)), 5000);
    return true;
}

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
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("To'plam papkasini ochish"),
                                                             QFileInfo(m_folder).absolutePath());
    if (!folder.isEmpty())
        openFolder(folder);
}

void EditorWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(WorksheetMarginMm, WorksheetMarginMm, WorksheetMarginMm, WorksheetMarginMm),
                           QPageLayout::Millimeter);
    printer.setDocName(m_title.subject + QLatin1Char(' ') + m_title.grade);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Chop etish"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!paintWorksheets(printer, m_draft, m_title))
        QMessageBox::critical(this, QStringLiteral("Chop etib bo'lmadi"),
                              QStringLiteral("Printer yoki fayl ochilmadi: %1").arg(printer.outputFileName()));
}

void EditorWindow::tryInGame()
{
    // The game reads savollar/<subject>/<grade> below its working directory: the folder three levels up.
    const QString root = QDir::cleanPath(m_folder + QStringLiteral("/../../.."));
    const QString inside = QDir(root + QStringLiteral("/savollar")).relativeFilePath(m_folder);
    if (!QRegularExpression(QStringLiteral("^[1-3]/[5-7]$")).match(inside).hasMatch()) {
        QMessageBox::information(this, QStringLiteral("O'yinda sinash"),
                                 QStringLiteral("O'yin faqat savollar/<fan 1-3>/<sinf 5-7> papkalarini o'qiydi; "
                                                "bu papka ulardan emas:\n%1")
                                     .arg(QDir::toNativeSeparators(m_folder)));
        return;
    }
    if (!save())
        return;
    const QString game = QCoreApplication::applicationDirPath() + QStringLiteral("/krossword");
    if (!QProcess::startDetached(game, {}, root)) {
        QMessageBox::critical(this, QStringLiteral("O'yinda sinash"), QStringLiteral("O'yinni ochib bo'lmadi: %1").arg(game));
        return;
    }
    statusBar()->showMessage(QStringLiteral("O'yin ochildi: menyuda \"%1\" ustunidagi \"%2\" ni tanlang")
                                 .arg(m_title.subject.toLower(), m_title.grade),
                             10000);
}
