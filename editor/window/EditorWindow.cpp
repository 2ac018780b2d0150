// krossword-editor's window: the open set, the editor's state and its history, the pages and the menu.
#include "EditorWindow.h"

#include "editor/state/EditorActions.h"
#include "editor/window/EditorQuestions.h"
#include "editor/window/FindingsPane.h"
#include "editor/window/GradeLinks.h"
#include "editor/window/GuideWindow.h"
#include "editor/window/PrintDialog.h"
#include "editor/window/SayingPage.h"
#include "editor/window/SetDialogs.h"
#include "editor/window/SetField.h"
#include "editor/window/SetPicker.h"
#include "editor/window/TeacherFolder.h"
#include "editor/window/StagePage.h"
#include "editor/window/TryOut.h"
#include "text/TypingSlips.h"
#include "editor/model/WordList.h"
#include "editor/sets/SetFolder.h"
#include "editor/sets/SetWriter.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace krossword;

namespace {

// Why files of a set as read are not known whole: a missing file is no such file, as an empty crossword
// that the teacher fills in is what it is.
QStringList unreadableFiles(const SetFolderRead& read)
{
    return SetFolder::faultTexts(read, false);
}

} // namespace

// Builds the widgets and the menu only; openFolder puts a set into them. Qt shows the modified
// mark where the title has [*].
EditorWindow::EditorWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Krossword muharriri[*]"));
    createPages();
    createActions();
}

void EditorWindow::createPages()
{
    m_pages = new QTabWidget;
    m_pages->setAccessibleName(QStringLiteral("Sahifalar"));
    for (int stage = 0; stage < StageCount; ++stage) {
        auto* page = new StagePage(stage);
        m_stages[static_cast<std::size_t>(stage)] = page;
        m_pages->addTab(page, QStringLiteral("&%1-krossvord").arg(stage + 1));
        connect(page, &StagePage::edited, this, &EditorWindow::typed);
        connect(page, &StagePage::historyKey, this, &EditorWindow::undoOrRedo);
        connect(page, &StagePage::wordListPasted, this, [this, stage](int row) { pasteWordList(stage, row); });
        connect(page, &StagePage::toggled, this, [this, stage](int col, int row) { toggleGiven(stage, col, row); });
        connect(page, &StagePage::proposeClicked, this, [this, stage] { proposeGiven(stage); });
        connect(page, &StagePage::resetClicked, this, [this, stage] { resetGiven(stage); });
    }
    m_saying = new SayingPage;
    m_pages->addTab(m_saying, QStringLiteral("&Hikmat"));
    connect(m_saying, &SayingPage::edited, this, &EditorWindow::typed);
    connect(m_saying, &SayingPage::historyKey, this, &EditorWindow::undoOrRedo);

    m_findings = new FindingsPane;
    connect(m_findings, &FindingsPane::chosen, this, &EditorWindow::goTo);
    connect(m_findings, &FindingsPane::fixChosen, this,
            [this](EditorActions::Fix fix) { apply(EditorActions::fix(state(), fix, m_title.gradeNumber)); });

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
    m_readOnlyBar->hide();

    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(m_pages);
    split->addWidget(m_findings);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    auto* central = new QWidget;
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->addWidget(m_readOnlyBar);
    centralLayout->addWidget(split, 1);
    setCentralWidget(central);
    statusBar();
}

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
    QAction* quit = file->addAction(QStringLiteral("&Chiqish"), this, &QWidget::close);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Tahrir"));
    m_undo = edit->addAction(QStringLiteral("Bekor qilish"), this, [this] { undoOrRedo(true); });
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redo = edit->addAction(QStringLiteral("Qaytarish"), this, [this] { undoOrRedo(false); });
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m_undo->setEnabled(false);
    m_redo->setEnabled(false);
    edit->addSeparator();
    edit->addAction(QStringLiteral("So'zlar &ro'yxatini qo'yish"), this, [this] { pasteWordList(m_pages->currentIndex(), 0); })
        ->setToolTip(QStringLiteral("\"so'z - savol\" qatorlarini ochiq sahifaning qatorlariga qo'yadi"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Yordam"));
    help->addAction(QStringLiteral("&Qo'llanma"), QKeySequence::HelpContents, this, &GuideWindow::showGuide);

    QToolBar* tools = addToolBar(QStringLiteral("Asboblar"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->addActions({open, saveAction, printAction, m_undo, m_redo, tryAction});
}

void EditorWindow::apply(EditorState next, int key)
{
    const EditorState& now = state();
    // Checked again when a field is refused or mended too: the findings leave out what a refusal says.
    if (next.draft != now.draft || next.refusals != now.refusals)
        next.findings = m_check.findings(next, m_title.gradeNumber);
    if (next == now)
        return;
    m_history.push(std::move(next), key);
    render();
}

void EditorWindow::render()
{
    for (StagePage* page : m_stages)
        page->render(state());
    m_saying->render(state());
    m_findings->showFindings(listedFindings(state(), m_readProblems));
    m_findings->offerFixes(state());
    m_undo->setEnabled(m_history.canUndo());
    m_redo->setEnabled(m_history.canRedo());
    setWindowModified(!m_history.isClean());
}

void EditorWindow::undoOrRedo(bool undo)
{
    // The findings are stored within each state, so the checker need not run after a step back or
    // forward.
    undo ? m_history.undo() : m_history.redo();
    render();
}

bool EditorWindow::openFolder(const QString& setFolder)
{
    const QString folder = setFolderOf(setFolder);
    if (!holdsSet(folder)) {
        QMessageBox::warning(this, QStringLiteral("To'plamni ochib bo'lmaydi"), notASetText(folder));
        return false;
    }
    // A file there that cannot be read whole is never shown as a blank crossword, nor saved over later.
    const SetFolderRead onDisk = readSetFolder(folder.toStdString());
    const QStringList unreadable = unreadableFiles(onDisk);
    if (!unreadable.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("To'plamni ochib bo'lmaydi"),
                             QStringLiteral("\"%1\" to'plamini ochib bo'lmaydi: %2.\n\nFayllar o'zgartirilmadi.")
                                 .arg(QDir::toNativeSeparators(folder), unreadable.join(QStringLiteral("; "))));
        return false;
    }
    const SetReading reading = readSet(onDisk.bytes);
    m_folder = folder;
    m_onDisk = onDisk.bytes;
    m_base = reading.draft;
    m_readOnly = TeacherFolder::saveTarget(m_folder) == m_folder && isReadOnly();
    m_title = titleOfSet(m_folder.toStdString());
    m_readProblems = reading.problems;
    EditorState opened = stateOf(reading.draft);
    opened.findings = m_check.findings(opened, m_title.gradeNumber);
    m_history.start(std::move(opened));
    for (StagePage* page : m_stages)
        page->setGradeKnown(m_title.gradeNumber != 0);
    showTitle();
    m_readOnlyBar->setVisible(m_readOnly);
    render();
    statusBar()->clearMessage();
    if (!m_readProblems.isEmpty())
        statusBar()->showMessage(QStringLiteral("Fayllarda %1 ta buzilish bor: pastdagi ro'yxatga qarang. "
                                                "Saqlamaguningizcha diskda hech narsa o'zgarmaydi.")
                                     .arg(m_readProblems.size()));
    return true;
}

bool EditorWindow::isReadOnly() const
{
    // A save puts a new folder in the old one's place: the folder above is written too.
    if (!QFileInfo(m_folder).isWritable() || !QFileInfo(QFileInfo(m_folder).absolutePath()).isWritable())
        return true;
    for (const QFileInfo& file : QDir(m_folder).entryInfoList({QStringLiteral("*.txt")}, QDir::Files))
        if (!file.isWritable())
            return true;
    return false;
}

void EditorWindow::showTitle()
{
    setWindowTitle(QStringLiteral("Krossword muharriri - %1%2 (%3)[*]")
                       .arg(setName(), m_readOnly ? QStringLiteral(", faqat o'qish uchun") : QString(),
                            QDir::toNativeSeparators(m_folder)));
}

void EditorWindow::typed(const FieldId& field, const QString& text)
{
    // Typing in one field makes one step of the history until another field or the board is changed.
    apply(EditorActions::type(state(), field, text, m_title.gradeNumber), static_cast<int>(fieldIndex(field)) + 1);
}

void EditorWindow::toggleGiven(int stage, int col, int row)
{
    // A click on an apostrophe or a capital brings back a note and the same state, which apply
    // then drops.
    EditorActions::Step step = EditorActions::toggleGiven(state(), stage, col, row);
    if (!step.note.isEmpty())
        statusBar()->showMessage(step.note, 5000);
    apply(std::move(step.state));
}

void EditorWindow::proposeGiven(int stage)
{
    // A note means that the rule added nothing, so the history gets no new step.
    EditorActions::Step step = EditorActions::proposeGiven(state(), stage, m_title.gradeNumber);
    if (!step.note.isEmpty())
        statusBar()->showMessage(step.note, 5000);
    apply(std::move(step.state));
}

void EditorWindow::resetGiven(int stage)
{
    if (EditorQuestions::askYes(this, QStringLiteral("Qoidaga qaytarish"),
                                QStringLiteral("%1-krossvordda siz qo'shgan berilgan harflar olib tashlanib, faqat %2 "
                                               "qoidasidagilari qoladi. Davom etamizmi?")
                                    .arg(stage + 1)
                                    .arg(QString::fromStdString(m_title.grade))))
        apply(EditorActions::resetGiven(state(), stage, m_title.gradeNumber));
}

void EditorWindow::pasteWordList(int stage, int firstRow)
{
    if (stage >= StageCount) {
        statusBar()->showMessage(QStringLiteral("So'zlar ro'yxatini krossvord sahifasiga qo'ying"), 5000);
        return;
    }
    QString text = QGuiApplication::clipboard()->text();
    // Shown as it will go in, so the teacher sees the Latin letters before saying yes.
    const QString sample = text.trimmed().section(QLatin1Char('\n'), 0, 0).left(40);
    if (hasCyrillic(text)
        && EditorQuestions::askYes(this, QStringLiteral("So'zlar ro'yxatini qo'yish"),
                                   QStringLiteral("Ro'yxat kirill yozuvida. Qo'yishdan oldin lotin yozuviga "
                                                  "o'girilsinmi?\n\n%1\n→ %2")
                                       .arg(sample, cyrillicToLatin(sample))))
        text = cyrillicToLatin(text);
    const std::vector<PastedRow> rows = parseWordList(text);
    if (rows.empty()) {
        QMessageBox::information(this, QStringLiteral("So'zlar ro'yxatini qo'yish"),
                                 QStringLiteral("Xotirada \"so'z - savol\" qatorlari yo'q. Har qatorda so'z, keyin "
                                                "tire, tabulyatsiya yoki ikki nuqta, keyin savol bo'lsin."));
        return;
    }
    EditorActions::Pasted pasted = EditorActions::paste(state(), stage, firstRow, rows, m_title.gradeNumber);
    apply(std::move(pasted.state));
    statusBar()->showMessage(pasted.note, 8000);
    if (!pasted.leftOut.isEmpty())
        QMessageBox::information(this, QStringLiteral("So'zlar ro'yxatini qo'yish"),
                                 QStringLiteral("3-krossvordning oxirigacha %1 ta qator qo'yildi. Qolgan %2 ta so'z "
                                                "sig'madi va qo'yilmadi:\n%3")
                                     .arg(rows.size() - static_cast<std::size_t>(pasted.leftOut.size()))
                                     .arg(pasted.leftOut.size())
                                     .arg(pasted.leftOut.join(QStringLiteral(", "))));
}

SetField* EditorWindow::fieldWidget(const FieldId& field) const
{
    // The kind is tested first because a line of the saying has stage 0, which would lead to the
    // first crossword's page.
    return field.kind == FieldKind::Saying ? m_saying->field(field)
                                           : m_stages[static_cast<std::size_t>(field.stage)]->field(field);
}

void EditorWindow::goTo(int page, const std::optional<FieldId>& field)
{
    // The page comes to the front first, so the field is visible when it takes the focus. A
    // finding without a field only switches the page.
    m_pages->setCurrentIndex(page);
    if (field)
        fieldWidget(*field)->setFocus(Qt::OtherFocusReason);
}

// Guards saving, printing and trying: a refused field means that the draft holds older text than
// the page shows. The action is the title of the warning.
bool EditorWindow::noRefusedField(const QString& action)
{
    const std::optional<FieldId> refused = firstRefused(state());
    if (!refused)
        return true;
    QMessageBox::warning(this, action,
                         QStringLiteral("%1: %2\n\nBu maydon tuzatilmaguncha to'plam saqlanmaydi, chop "
                                        "etilmaydi va o'yinda sinalmaydi.")
                             .arg(fieldName(*refused), state().refusals[fieldIndex(*refused)]));
    // Once the warning is closed, the teacher lands in the field that has to be put right.
    goTo(pageOf(*refused), refused);
    return false;
}

QString EditorWindow::setName() const
{
    return QString::fromStdString(m_title.grade.empty() ? m_title.subject : m_title.subject + ' ' + m_title.grade);
}

bool EditorWindow::writeTo(const QString& folder, const SetBytes& set)
{
    QString problem;
    if (!SetWriter::replace(folder, set, setName(), problem)) {
        // The typing stays in the window, unsaved.
        QMessageBox::critical(this, QStringLiteral("Saqlab bo'lmadi"), problem);
        return false;
    }
    m_onDisk = set;
    m_base = state().draft;
    m_history.setClean();
    m_readProblems.clear();
    render();
    statusBar()->showMessage(QStringLiteral("Saqlandi: %1").arg(QDir::toNativeSeparators(folder)), 5000);
    return true;
}

bool EditorWindow::save()
{
    if (!noRefusedField(QStringLiteral("Saqlab bo'lmaydi")))
        return false;
    if (m_readOnly) {
        return EditorQuestions::askYes(this, QStringLiteral("Saqlash"),
                                       QStringLiteral("Bu to'plam faqat o'qish uchun, uni shu joyda saqlab bo'lmaydi. "
                                                      "Boshqa nom bilan saqlaysizmi?"))
            && saveAs();
    }
    if (const int errors = checkerErrors(state()); errors > 0 && !EditorQuestions::saveDespiteErrors(this, errors))
        return false;
    // A shipped or machine-wide grade set is saved as the teacher's own copy, which the game reads first,
    // and stays as it was. A set the teacher already has there is not replaced without a new name.
    if (const QString own = TeacherFolder::saveTarget(m_folder); own != m_folder) {
        if (holdsSet(own))
            return EditorQuestions::askYes(this, QStringLiteral("Saqlash"),
                                           QStringLiteral("Bu sinfning o'z to'plamingiz bor, uni bu bilan almashtirib "
                                                          "bo'lmaydi. Boshqa nom bilan saqlaysizmi?"))
                && saveAs();
        // The writer stages the set beside its place: the grade's subject folder must be there. One that
        // cannot be made is reported by the write.
        QDir().mkpath(QFileInfo(own).absolutePath());
        if (!writeTo(own, draftBytes(state().draft)))
            return false;
        openChosen(own);
        return true;
    }
    // What is on disk now, read whole: bytes that cannot be read are never saved over.
    const SetFolderRead now = readSetFolder(m_folder.toStdString());
    const QStringList unreadable = unreadableFiles(now);
    if (!unreadable.isEmpty()) {
        QMessageBox::critical(this, QStringLiteral("Saqlab bo'lmadi"),
                              QStringLiteral("\"%1\" to'plami saqlanmadi: %2.\nDiskdagi to'plam o'zgarmadi; "
                                             "o'zgarishlaringiz oynada turibdi.")
                                  .arg(setName(), unreadable.join(QStringLiteral("; "))));
        return false;
    }
    SetBytes mine = draftBytes(state().draft);
    // The description is not edited here: another window's rename stays.
    mine.about = now.bytes.about;
    // Another editor or program may have written the set since it was read: its work is not overwritten
    // without asking, and then only in the crosswords this window changed.
    const QStringList changed = changedFiles(m_onDisk, now.bytes);
    if (!changed.isEmpty()) {
        const bool removed = std::none_of(now.bytes.files.begin(), now.bytes.files.end(),
                                          [](const std::optional<std::string>& file) { return file.has_value(); });
        switch (EditorQuestions::changedOnDisk(this, changed, removed)) {
        case EditorQuestions::OnDiskChange::Reload:
            openFolder(m_folder);
            return false;
        case EditorQuestions::OnDiskChange::SaveAs:
            return saveAs();
        case EditorQuestions::OnDiskChange::Cancel:
            return false;
        case EditorQuestions::OnDiskChange::Overwrite:
            break;
        }
        // A file gone from the disk (the set removed in another window) is written as this window has it:
        // never a set with fewer files than the window holds.
        const SetBytes base = draftBytes(m_base);
        for (const SetRole role : differingRoles(m_onDisk, now.bytes))
            if (mine[role] == base[role] && now.bytes[role])
                mine[role] = now.bytes[role];
    }
    if (!writeTo(m_folder, mine))
        return false;
    // A named set given to its grade: the grade plays the saved set too, while it played the one before.
    QString problem;
    if (const QString grade = GradeLinks::follow(m_folder, now.bytes, mine, problem); !grade.isEmpty())
        statusBar()->showMessage(QStringLiteral("Saqlandi. %1 o'quvchilari ham shu to'plamni o'ynaydi").arg(grade), 8000);
    else if (!problem.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Sinfga berilmadi"),
                             QStringLiteral("To'plam saqlandi, lekin sinf eski nusxani o'ynayveradi: %1").arg(problem));
    return true;
}

bool EditorWindow::saveAs()
{
    // Repeated here because the menu and the read-only bar call this without passing through save.
    if (!noRefusedField(QStringLiteral("Saqlab bo'lmaydi")))
        return false;
    // An empty name means that no new set was made, so the open one stays, still unsaved.
    const QString made = SetDialogs::saveAs(this, m_folder, state().draft);
    if (made.isEmpty())
        return false;
    // The typing is in the new set now: editing goes on there, and the old set stays as it was on disk.
    openChosen(made);
    return true;
}

// Opens a set picked or made in a dialog and has the picker remember it. Empty means nothing was
// chosen.
void EditorWindow::openChosen(const QString& folder)
{
    if (!folder.isEmpty()) {
        SetPicker::remember(folder);
        openFolder(folder);
    }
}

// True means that the caller may go on and leave the set. Choosing to save counts only if the save
// succeeds; cancelling any question on the way also stops the caller.
bool EditorWindow::settleUnsaved()
{
    if (m_history.isClean())
        return true;
    switch (EditorQuestions::unsaved(this)) {
    case EditorQuestions::Unsaved::Save:
        return save();
    case EditorQuestions::Unsaved::Discard:
        // The history is left as it is: the caller replaces it by opening a set, or closes the
        // window.
        return true;
    case EditorQuestions::Unsaved::Cancel:
        break;
    }
    return false;
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    // An ignored close event keeps the window open, for instance after a cancelled or failed save.
    if (settleUnsaved())
        event->accept();
    else
        event->ignore();
}

void EditorWindow::openDialog()
{
    if (!settleUnsaved())
        return;
    // Qt's own folder dialog, as the editor's file dialogs: in Uzbek on Windows too, where the native one
    // speaks Windows' language.
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("To'plam papkasini ochish"),
                                                             QFileInfo(m_folder).absolutePath(),
                                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (!folder.isEmpty())
        openFolder(folder);
}

void EditorWindow::print()
{
    // Printing needs no save: the draft in memory is printed, with unsaved typing in it, but a
    // refused field would print as its older text.
    if (!noRefusedField(QStringLiteral("Chop etib bo'lmaydi")))
        return;
    const QString written = PrintDialog::run(state().draft, m_title, m_printOptions, this);
    // No time limit is given, so the message stays until another takes its place.
    if (!written.isEmpty())
        statusBar()->showMessage(written);
}

void EditorWindow::tryInGame()
{
    // The game reads the files: unsaved typing, and repairs of a damaged file, are saved first.
    const bool unsaved = !m_history.isClean() || !m_readProblems.isEmpty();
    // Refused fields are tested first, so the warning names trying and not saving. A set that is
    // already saved skips save; any cancelled question there ends the attempt.
    if (!noRefusedField(QStringLiteral("O'yinda sinab bo'lmaydi")) || (unsaved && !save()))
        return;
    // Saving may have made a named set of a read-only one: what is tried is the set open now. The
    // crossword of the page in front; the saying's page tries the first.
    const int stage = m_pages->currentIndex() < StageCount ? m_pages->currentIndex() + 1 : 1;
    // m_folder is read only after the save, as saveAs may have switched to a new set. Stages count
    // from 1 here: tab 2 starts crossword 3.
    const TryOut::Started started = TryOut::start(m_folder, stage);
    // A started game needs only a line in the status bar; the other two results open a box,
    // because the teacher would otherwise wait for a game that does not come.
    switch (started.result) {
    case TryOut::Started::Result::Started:
        statusBar()->showMessage(started.text, 10000);
        break;
    case TryOut::Started::Result::NoPlayFolder:
        QMessageBox::information(this, QStringLiteral("O'yinda sinash"), started.text);
        break;
    case TryOut::Started::Result::NoGame:
        QMessageBox::critical(this, QStringLiteral("O'yinda sinash"), started.text);
        break;
    }
}
