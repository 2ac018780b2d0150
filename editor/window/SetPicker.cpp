// The set picker: subjects, grades and named sets by name, and what can be done to a set as a whole.
#include "SetPicker.h"

#include "editor/sets/NamedSets.h"
#include "editor/window/EditorQuestions.h"
#include "editor/window/GradeLinks.h"
#include "editor/window/SetDialogs.h"

#include "crossword/Catalogue.h"
#include "crossword/SetFiles.h"
#include "folders/DataFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Shows subjects and grades as a tree and acts on the set of the current row. fill stores what a
// row stands for (folder, subject, grade) as item data, and the actions find their set through
// that data, not through the text shown. Renaming, deleting, giving and restoring go through
// NamedSets and then to finished, which reports the outcome and rebuilds the tree, so no item
// pointer may be kept across an action. choose runs the dialog and returns m_chosen, which is set
// by opening a row or by an action that rewrote the open set.
constexpr int FolderRole = Qt::UserRole;
// Set only on the rows of named sets. Elsewhere the data is missing and reads as false, which
// keeps rename, delete and give off for a grade's own set.
constexpr int NamedRole = Qt::UserRole + 1;
constexpr int SubjectRole = Qt::UserRole + 2;
// Present on title rows as well as set rows. Missing data reads as 0, so 0 must never become a
// real grade: selectionChanged takes it for "no grade here".
constexpr int GradeRole = Qt::UserRole + 3;

// Kept in the teacher's folder, beside the sets it names.
QSettings settings()
{
    // QSettings cannot be copied; returning the temporary directly is what makes this compile.
    // Each call opens the ini file afresh, and the object's destructor writes pending changes out.
    return QSettings(SetDialogs::teacherFolder() + QStringLiteral("/muharrir.ini"), QSettings::IniFormat);
}

// Makes two spellings of a folder comparable: absolute, without "..", doubled or trailing slashes,
// so "/a/b/../c/" becomes "/a/c". It works on the text alone, so a symbolic link and its target
// still count as different folders.
QString same(const QString& folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// The grade's set by its name and where it comes from, as the game will play it on this account: the named
// set it was given, or the grade's own.
QString playedText(const DataFolders::SetSource& source, int subject, int grade)
{
    // Both values go into one arg call, which fills the places in a single pass; with chained
    // calls a set name containing "%2" would be replaced in its turn.
    return QStringLiteral("Sinfdagi to'plam: \"%1\" (o'yin shuni o'ynaydi) — %2")
        .arg(GradeLinks::givenName(source, subject, grade).value_or(NamedSets::gradeSetName(subject, grade)),
             DataFolders::sourceText(source));
}

} // namespace

// The answer is m_chosen, not the result of exec: closing the dialog with "Yopish" still returns a
// folder if giving or restoring had recorded one.
QString SetPicker::choose(QWidget* parent, const QString& current)
{
    SetPicker picker(parent, current);
    picker.exec();
    if (!picker.m_chosen.isEmpty())
        remember(picker.m_chosen);
    return picker.m_chosen;
}

QString SetPicker::last()
{
    const QString folder = settings().value(QStringLiteral("oxirgi")).toString();
    // A folder deleted since it was remembered counts as none, so callers need only test for
    // empty.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void SetPicker::remember(const QString& folder)
{
    settings().setValue(QStringLiteral("oxirgi"), same(folder));
}

SetPicker::SetPicker(QWidget* parent, const QString& current) : QDialog(parent), m_current(same(current))
{
    setWindowTitle(QStringLiteral("To'plamlar"));
    resize(720, 480);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* label = new QLabel(QStringLiteral("Fan va sinfni tanlang; to'plamni ochish uchun ustiga ikki marta bosing:"));
    m_tree = new QTreeWidget;
    m_tree->setHeaderHidden(true);
    m_tree->setAccessibleName(QStringLiteral("To'plamlar"));
    label->setBuddy(m_tree);
    left->addWidget(label);
    left->addWidget(m_tree);
    layout->addLayout(left, 1);

    auto* buttons = new QVBoxLayout;
    // The slot is a template parameter so that both lambdas and SetPicker's member functions can
    // be passed.
    const auto button = [this, buttons](const QString& text, auto slot) {
        auto* made = new QPushButton(text);
        connect(made, &QPushButton::clicked, this, slot);
        buttons->addWidget(made);
        return made;
    };
    // The button is off while the row has no folder, so the dialog is not accepted here with an
    // empty choice.
    m_open = button(QStringLiteral("&Ochish"), [this] {
        m_chosen = selectedFolder();
        accept();
    });
    m_open->setDefault(true);
    button(QStringLiteral("&Yangi to'plam..."), [this] {
        // The copy starts from the selected set, or from the open one where the row has no folder,
        // as on a grade's title. The new set is then selected in the tree but not opened: m_chosen
        // stays as it was.
        const QString made = SetDialogs::newSet(this, selectedFolder().isEmpty() ? m_current : selectedFolder());
        if (!made.isEmpty())
            fill(made);
    });
    m_rename = button(QStringLiteral("&Nomini o'zgartirish..."), &SetPicker::rename);
    m_remove = button(QStringLiteral("O'&chirish..."), &SetPicker::remove);
    m_give = button(QStringLiteral("&Sinfga berish"), &SetPicker::giveToGrade);
    m_give->setToolTip(QStringLiteral("O'yin menyusida shu fan va sinf tanlanganda shu to'plam o'ynaladi"));
    m_restore = button(QStringLiteral("&Asl to'plamni tiklash"), &SetPicker::restoreShipped);
    m_restore->setToolTip(QStringLiteral("O'yin bilan kelgan to'plam sinfga qaytadi; o'zgartirganingiz nomli to'plam bo'lib qoladi"));
    buttons->addStretch(1);
    button(QStringLiteral("Yo&pish"), [this] { reject(); });
    layout->addLayout(buttons);

    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &SetPicker::selectionChanged);
    // Rows without a folder (a grade's title, a grade with no set) can be activated too; they must
    // not close the dialog.
    connect(m_tree, &QTreeWidget::itemActivated, this, [this] {
        if (!selectedFolder().isEmpty()) {
            m_chosen = selectedFolder();
            accept();
        }
    });
    // Has to come after the buttons are made: fill ends in selectionChanged, which switches them
    // on or off through their pointers.
    fill(m_current.isEmpty() ? last() : m_current);
}

// Rebuilds the whole tree from the folders as they are now and selects the row whose folder is
// select. Which branches were open is not kept; only the selected set's branch is expanded.
void SetPicker::fill(const QString& select)
{
    m_tree->clear();
    const QString teacher = SetDialogs::teacherFolder();
    // Read once for all grades; the inner loop picks out those of each grade. A named set whose
    // subject or grade is not in the catalogue gets no row.
    const std::vector<NamedSet> named = NamedSets::list(teacher);
    QTreeWidgetItem* selected = nullptr;
    for (const krossword::Subject& catalogued : krossword::Subjects) {
        const int subject = catalogued.id;
        for (const int grade : krossword::Grades) {
            auto* top = new QTreeWidgetItem(m_tree, {NamedSets::gradeTitle(subject, grade)});
            // The grade's set where the game finds it: the teacher's own, the computer's, or the installed one.
            const std::optional<DataFolders::SetSource> source =
                DataFolders::sourceOfSet(QString::fromStdString(krossword::setFolderFor(subject, grade)));
            const bool there = source.has_value();
            const QString gradeFolder = there ? NamedSets::gradeFolder(source->root, subject, grade) : QString();
            auto* played = new QTreeWidgetItem(top, {there ? playedText(*source, subject, grade)
                                                           : QStringLiteral("Sinfdagi to'plam yo'q: \"Asl to'plamni tiklash\" bilan qaytaring")});
            // The title and the played row both carry the grade, even where no set was found,
            // because that is just where restoring the shipped set is needed.
            for (QTreeWidgetItem* item : {top, played}) {
                item->setData(0, SubjectRole, subject);
                item->setData(0, GradeRole, grade);
            }
            // Without a set the row keeps no folder, and an empty folder is what turns "Ochish"
            // off.
            if (there)
                played->setData(0, FolderRole, gradeFolder);
            if (there && same(gradeFolder) == same(select))
                selected = played;
            for (const NamedSet& set : named) {
                if (set.about.subject != subject || set.about.grade != grade)
                    continue;
                auto* item = new QTreeWidgetItem(top, {QString::fromStdString(set.about.name)});
                item->setData(0, FolderRole, set.folder);
                item->setData(0, NamedRole, true);
                item->setData(0, SubjectRole, subject);
                item->setData(0, GradeRole, grade);
                if (same(set.folder) == same(select))
                    selected = item;
            }
        }
    }
    if (selected) {
        // parent() is never null here: selected is only ever a played row or a named set, both
        // children of a grade's title.
        selected->parent()->setExpanded(true);
        m_tree->setCurrentItem(selected);
    }
    // Called directly because a rebuild that selects nothing need not make the tree signal a
    // change, and the buttons must match the new rows all the same.
    selectionChanged();
}

// Empty both when there is no current row and when the row carries no folder; callers treat the
// two alike.
QString SetPicker::selectedFolder() const
{
    return m_tree->currentItem() ? m_tree->currentItem()->data(0, FolderRole).toString() : QString();
}

bool SetPicker::selectedIsNamed() const
{
    return m_tree->currentItem() && m_tree->currentItem()->data(0, NamedRole).toBool();
}

// What a row carries decides what can be done. A title row has a grade but no folder, so only
// restoring is on; a played set adds opening; a named set turns on all five buttons. The actions
// rely on this and use the current item without testing it.
void SetPicker::selectionChanged()
{
    const bool grade = m_tree->currentItem() && m_tree->currentItem()->data(0, GradeRole).toInt() != 0;
    m_open->setEnabled(!selectedFolder().isEmpty());
    m_rename->setEnabled(selectedIsNamed());
    m_remove->setEnabled(selectedIsNamed());
    m_give->setEnabled(selectedIsNamed());
    m_restore->setEnabled(grade);
}

void SetPicker::rename()
{
    const std::optional<krossword::SetAbout> about = NamedSets::describe(selectedFolder());
    if (!about)
        return;
    const std::optional<krossword::SetAbout> renamed = SetDialogs::askAbout(this, QStringLiteral("Nomini o'zgartirish"), *about, true);
    if (!renamed)
        return;
    QString problem;
    NamedSets::rename({selectedFolder(), *about}, QString::fromStdString(renamed->name), problem);
    // With done empty a success shows no message; the rebuilt tree shows the name.
    finished(problem, {}, {});
}

void SetPicker::remove()
{
    const QString folder = selectedFolder();
    // Both sides are normalised, so the open set is recognised however its path was written.
    if (same(folder) == m_current) {
        QMessageBox::information(this, QStringLiteral("O'chirish"),
                                 QStringLiteral("Bu to'plam muharrirda ochiq: avval boshqasini oching."));
        return;
    }
    // Taken now because finished rebuilds the tree and the item is gone by then.
    const QString name = m_tree->currentItem()->text(0);
    if (!EditorQuestions::askYes(this, QStringLiteral("O'chirish"),
                                 QStringLiteral("\"%1\" to'plami butunlay o'chirilsinmi? Buni qaytarib bo'lmaydi.").arg(name)))
        return;
    QString problem;
    NamedSets::remove({folder, *NamedSets::describe(folder)}, problem);
    finished(problem, {}, QStringLiteral("\"%1\" o'chirildi").arg(name));
}

void SetPicker::giveToGrade()
{
    const QString folder = selectedFolder();
    const std::optional<krossword::SetAbout> about = NamedSets::describe(folder);
    krossword::SetBytes files;
    QString problem, kept;
    // The order matters: the set is read completely before the grade is touched, and a failed step
    // stops the rest, so the link below is made only after the grade has received the files.
    if (about && SetFolder::read(folder, files, problem)
        && NamedSets::giveToGrade(SetDialogs::teacherFolder(), about->subject, about->grade, files,
                                  SetDialogs::shippedFolder(), true, kept, problem)) {
        // The grade follows the named set's later saves, while nothing else changes the grade.
        GradeLinks::link(about->subject, about->grade, folder);
        // The editor has this very folder open and its files were just replaced. Recording it does
        // not close the picker; it makes choose return the folder later and finished select it
        // now.
        if (same(NamedSets::gradeFolder(SetDialogs::teacherFolder(), about->subject, about->grade)) == m_current)
            m_chosen = m_current;
    }
    finished(problem, kept,
             about ? QStringLiteral("Endi o'yinda \"%1\" tanlansa, \"%2\" o'ynaladi. Bu to'plamni keyin saqlasangiz, "
                                    "o'quvchilar ham yangisini o'ynaydi.")
                         .arg(NamedSets::gradeTitle(about->subject, about->grade), QString::fromStdString(about->name))
                   : QString());
}

void SetPicker::restoreShipped()
{
    // Taken from the row's data rather than from a folder, so this also works for a grade that has
    // no set at all.
    const int subject = m_tree->currentItem()->data(0, SubjectRole).toInt();
    const int grade = m_tree->currentItem()->data(0, GradeRole).toInt();
    const QString title = NamedSets::gradeTitle(subject, grade);
    if (!EditorQuestions::askYes(this, QStringLiteral("Asl to'plamni tiklash"),
                                 QStringLiteral("%1 uchun o'yin bilan kelgan to'plam qaytarilsinmi?").arg(title)))
        return;
    QString problem, kept;
    if (NamedSets::restoreShipped(SetDialogs::teacherFolder(), subject, grade, SetDialogs::shippedFolder(), kept, problem)
        && same(NamedSets::gradeFolder(SetDialogs::teacherFolder(), subject, grade)) == m_current)
        m_chosen = m_current;
    finished(problem, kept, QStringLiteral("%1: asl to'plam qaytdi").arg(title));
}

// A problem wins over done, so callers may pass the success text without knowing the outcome. kept
// is the name under which a replaced set was saved, added to the message only if there is one.
void SetPicker::finished(const QString& problem, const QString& kept, const QString& done)
{
    if (!problem.isEmpty()) {
        QMessageBox::critical(this, QStringLiteral("To'plamlar"), problem);
    } else if (!done.isEmpty()) {
        QMessageBox::information(this, QStringLiteral("To'plamlar"),
                                 kept.isEmpty() ? done
                                                : QStringLiteral("%1.\nOldingi to'plamingiz \"%2\" nomi bilan saqlandi.").arg(done, kept));
    }
    // The selected folder is copied into the argument before fill clears the tree it comes from.
    fill(m_chosen.isEmpty() ? selectedFolder() : m_chosen);
}
