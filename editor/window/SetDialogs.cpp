// The editor's dialogs for whole sets: what a set is, a new one, export and import, all in Uzbek.
#include "SetDialogs.h"

#include "editor/sets/SetPack.h"
#include "editor/window/EditorQuestions.h"
#include "editor/sets/SetWriter.h"
#include "editor/worksheet/Worksheet.h"

#include "crossword/Catalogue.h"
#include "folders/DataFolders.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace SetDialogs {

namespace {

// Asks the teacher's questions about whole sets and passes the answers on to the code that reads,
// creates, packs and installs them. askAbout is the shared form for a set's name, subject and
// grade; newSet and saveAs use it before creating a set in the teacher's folder. exportSets and
// importPack share askPackFile for the file and describe for the lines that list its sets.
// Failures are shown here in a message box, and an empty result tells the caller that there is no
// set to open.
const QString Title = QStringLiteral("Krossword muharriri");

// Qt's own file dialog with its words in Uzbek; only .krossword files.
QString askPackFile(QWidget* parent, bool saving)
{
    QFileDialog dialog(parent, saving ? QStringLiteral("To'plamlarni faylga yozish") : QStringLiteral("To'plamlar faylini ochish"),
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Only Qt's own dialog is sure to take the labels set below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet; opening must pick one that does.
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("Krossword to'plamlari (*.krossword)"));
    // Added where the teacher types a name without a suffix: "sinflar" becomes
    // "sinflar.krossword".
    dialog.setDefaultSuffix(QStringLiteral("krossword"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Papka:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Fayl nomi:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Turi:"));
    dialog.setLabelText(QFileDialog::Accept, saving ? QStringLiteral("Yozish") : QStringLiteral("Ochish"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Bekor qilish"));
    if (saving)
        dialog.selectFile(QStringLiteral("toplamlar.krossword"));
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first() : QString();
}

// Makes one line of a list: the name and the grade's title, then author and date in brackets, then
// a note where the set goes to its grade. A set named after its grade shows the title alone, which
// would otherwise say the same thing twice.
QString describe(const PackedSet& set)
{
    const QString grade = NamedSets::gradeTitle(set.about.subject, set.about.grade);
    const QString name = QString::fromStdString(set.about.name);
    QString line = name == NamedSets::gradeSetName(set.about.subject, set.about.grade)
        ? QStringLiteral("• %1").arg(grade)
        : QStringLiteral("• %1 — %2").arg(name, grade);
    QStringList who;
    // Empty parts are skipped, so the author alone gives "(author)" without a stray comma, and
    // neither gives no brackets.
    for (const std::string& part : {set.about.author, set.about.date})
        if (!part.empty())
            who << QString::fromStdString(part);
    if (!who.isEmpty())
        line += QStringLiteral(" (%1)").arg(who.join(QStringLiteral(", ")));
    if (set.forGrade)
        line += QStringLiteral(", sinfga beriladi");
    return line;
}

// A set of no known grade starts as the catalogue's first subject and grade.
krossword::SetAbout firstGrade()
{
    // Name, author and date stay empty for the caller or the teacher to fill in.
    return krossword::SetAbout{{}, krossword::Subjects.front().id, krossword::Grades.front(), {}, {}};
}

} // namespace

QString teacherFolder()
{
    return DataFolders::teacherFolder();
}

QString shippedFolder()
{
    return DataFolders::installedFolder();
}

// Shows the form until its answers pass NamedSets::checkedAbout or the teacher cancels, which
// gives nullopt. The author and date of initial are not on the form and go into the checked answer
// as they came. With nameOnly the subject and grade are visible but locked.
std::optional<krossword::SetAbout> askAbout(QWidget* parent, const QString& title, const krossword::SetAbout& initial,
                                           bool nameOnly)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto* form = new QFormLayout(&dialog);
    auto* name = new QLineEdit(QString::fromStdString(initial.name));
    name->setAccessibleName(QStringLiteral("To'plam nomi"));
    auto* subject = new QComboBox;
    auto* grade = new QComboBox;
    // Each entry carries the subject's id as its data, so the answer is read as an id and does not
    // depend on the order of the list. The grades below work the same way.
    for (const krossword::Subject& s : krossword::Subjects)
        subject->addItem(QString::fromUtf8(s.name.data(), qsizetype(s.name.size())), s.id);
    for (const int g : krossword::Grades)
        grade->addItem(QStringLiteral("%1-sinf").arg(g), g);
    // findData gives -1 for an id that is not in the list; max turns that into 0, the first entry,
    // so that something is always selected.
    subject->setCurrentIndex(std::max(0, subject->findData(initial.subject)));
    grade->setCurrentIndex(std::max(0, grade->findData(initial.grade)));
    // A set keeps its subject and grade: they are shown, not offered.
    subject->setEnabled(!nameOnly);
    grade->setEnabled(!nameOnly);
    form->addRow(QStringLiteral("&Nomi:"), name);
    form->addRow(QStringLiteral("&Fan:"), subject);
    form->addRow(QStringLiteral("&Sinf:"), grade);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("Saqlash"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Bekor qilish"), QDialogButtonBox::RejectRole);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The same dialog is run again after a refusal, so what the teacher typed is still there to
    // correct.
    while (dialog.exec() == QDialog::Accepted) {
        krossword::SetAbout about = initial;
        about.name = name->text().trimmed().toStdString();
        about.subject = subject->currentData().toInt();
        about.grade = grade->currentData().toInt();
        // Declared inside the loop, so each attempt starts without the reason of the last one.
        QString problem;
        if (NamedSets::checkedAbout(about, problem))
            return about;
        QMessageBox::warning(&dialog, title, QStringLiteral("To'plamni saqlab bo'lmaydi: %1").arg(problem));
    }
    return std::nullopt;
}

// Asks first whether the set starts empty or as a copy, then for its name and grade, and only then
// creates it. Returns the new set's folder, or an empty string where the teacher cancelled or it
// could not be made.
QString newSet(QWidget* parent, const QString& copyFrom)
{
    // Without a description of copyFrom there is nothing to copy: the copy answer is made
    // unavailable and the form starts at the catalogue's first grade.
    const std::optional<krossword::SetAbout> current = NamedSets::describe(copyFrom);
    // The set a copy is made of by its name: the picker's selected set, or the one the window has open.
    constexpr int Copy = 1;
    // Copy is the position of "Nusxa" among these answers, so the order here and that constant
    // must change together.
    EditorQuestions::Choice start;
    start.answers = {QStringLiteral("&Bo'sh"), QStringLiteral("&Nusxa")};
    if (!current)
        start.unavailable = Copy;
    const std::optional<int> chosen = EditorQuestions::choose(
        parent, QStringLiteral("Yangi to'plam"),
        current ? QStringLiteral("Yangi to'plam bo'sh bo'lsinmi yoki \"%1\" to'plamining nusxasi bo'lsinmi?")
                      .arg(QString::fromStdString(current->name))
                : QStringLiteral("Yangi to'plam bo'sh bo'lsinmi?"),
        start);
    if (!chosen)
        return {};
    // Even an empty new set starts with the subject and grade of the current one, where there is
    // one. Name, author and date are cleared, as they belong to the old set.
    krossword::SetAbout initial = current.value_or(firstGrade());
    initial.name.clear();
    initial.author.clear();
    initial.date.clear();
    const std::optional<krossword::SetAbout> about = askAbout(parent, QStringLiteral("Yangi to'plam"), initial);
    if (!about)
        return {};
    // The files of an empty draft, used as they are for an empty set; for a copy, SetFolder::read
    // replaces them.
    krossword::SetBytes files = krossword::draftBytes(krossword::SetDraft{});
    QString problem;
    NamedSet made;
    // The order matters: for a copy the source is read first, and if that fails create is not
    // called, so no set is made from the empty draft instead. Either step leaves its reason in
    // problem.
    if ((*chosen == Copy && !SetFolder::read(copyFrom, files, problem))
        || !NamedSets::create(teacherFolder(), *about, files, made, problem)) {
        QMessageBox::critical(parent, QStringLiteral("Yangi to'plam"), problem);
        return {};
    }
    return made.folder;
}

// Saves the draft it is given, not the files in setFolder, which serves only for the suggested
// name, subject, grade and author. Returns the new folder, or an empty string after a cancel or a
// failure.
QString saveAs(QWidget* parent, const QString& setFolder, const krossword::SetDraft& draft)
{
    krossword::SetAbout initial = NamedSets::describe(setFolder).value_or(firstGrade());
    // A grade's set is named after its grade, which a named set keeps for the grade's own (an import gives
    // such a set to the grade only): its copy is called a copy.
    QString name = QString::fromStdString(initial.name);
    if (name.isEmpty())
        name = QStringLiteral("Yangi to'plam");
    else if (name == NamedSets::gradeSetName(initial.subject, initial.grade))
        name += QStringLiteral(" nusxa");
    // Makes the suggestion unique among the teacher's sets; the teacher can still change it in the
    // form. The date is cleared so that the new set does not carry the old one's.
    initial.name = NamedSets::uniqueName(teacherFolder(), name).toStdString();
    initial.date.clear();
    const std::optional<krossword::SetAbout> about = askAbout(parent, QStringLiteral("Boshqa nom bilan saqlash"), initial);
    if (!about)
        return {};
    QString problem;
    NamedSet made;
    if (!NamedSets::create(teacherFolder(), *about, krossword::draftBytes(draft), made, problem)) {
        QMessageBox::critical(parent, QStringLiteral("Boshqa nom bilan saqlash"), problem);
        return {};
    }
    return made.folder;
}

// Collects the sets before asking for a file, so a set that cannot be read, or having nothing to
// write, is reported before the teacher has picked a name. A cancel at either question ends it
// without a message.
void exportSets(QWidget* parent, const QString& setFolder)
{
    constexpr int One = 0;
    constexpr int All = 1;
    EditorQuestions::Choice which;
    which.answers = {QStringLiteral("&Shu to'plam"), QStringLiteral("&Barcha to'plamlarim")};
    which.checkBox = QStringLiteral("Boshqa kompyuterlarda shu to'plam o'z sinfiga berilsin");
    which.checked = true;
    // Nothing chosen equals neither One nor All, so a cancel falls through to the last branch and
    // returns.
    const std::optional<int> chosen =
        EditorQuestions::choose(parent, QStringLiteral("Eksport"), QStringLiteral("Qaysi to'plamlar faylga yozilsin?"), which);
    std::vector<PackedSet> sets;
    QString problem;
    if (chosen == One) {
        PackedSet set;
        if (!SetPack::fromFolder(setFolder, set, problem)) {
            QMessageBox::critical(parent, QStringLiteral("Eksport"), problem);
            return;
        }
        set.forGrade = which.checked;
        sets.push_back(set);
    } else if (chosen == All) {
        // The check box counts for all sets here, as it does for the single set above.
        if (!SetPack::allSets(teacherFolder(), shippedFolder(), which.checked, sets, problem)) {
            QMessageBox::critical(parent, QStringLiteral("Eksport"), problem);
            return;
        }
    } else {
        return;
    }
    // Only the answer for all sets can get here with an empty list, since the other one adds its
    // set or returns.
    if (sets.empty()) {
        QMessageBox::information(parent, QStringLiteral("Eksport"),
                                 QStringLiteral("Yoziladigan to'plam yo'q: o'zgartirilgan yoki nomli to'plamlaringiz hali yo'q."));
        return;
    }
    const QString fileName = askPackFile(parent, true);
    if (fileName.isEmpty())
        return;
    if (!SetPack::write(fileName, sets, problem)) {
        QMessageBox::critical(parent, QStringLiteral("Eksport"), problem);
        return;
    }
    QStringList lines;
    for (const PackedSet& set : sets)
        lines << describe(set);
    // The list and the file name go in with one arg call, so a "%3" inside a set's name stays text
    // and is not replaced by the file name.
    QMessageBox::information(parent, QStringLiteral("Eksport"),
                             QStringLiteral("%1 ta to'plam yozildi:\n%2\n\nFayl: %3")
                                 .arg(sets.size())
                                 .arg(lines.join(QLatin1Char('\n')), QDir::toNativeSeparators(fileName)));
}

// Reads the pack, lists its sets, asks, and only then installs. A file name passed in skips the
// file dialog. The result is the folder of the first set installed for the teacher; it is empty
// after a cancel or a failure, but also after a successful install for the whole computer, so an
// empty result alone does not mean that nothing was installed.
QString importPack(QWidget* parent, QString fileName)
{
    if (fileName.isEmpty())
        fileName = askPackFile(parent, false);
    if (fileName.isEmpty())
        return {};
    std::vector<PackedSet> sets;
    QString problem;
    // The whole pack is read before the question, so a file that cannot be read is refused before
    // anything is written.
    if (!SetPack::read(fileName, sets, problem)) {
        QMessageBox::critical(parent, QStringLiteral("Import"), problem);
        return {};
    }
    QStringList lines;
    for (const PackedSet& set : sets)
        lines << describe(set);
    EditorQuestions::Choice install;
    install.answers = {QStringLiteral("&O'rnatish")};
    // The choice of all users is offered only where this account may write to the machine folder.
    if (SetWriter::mayWrite(DataFolders::machineFolder()))
        install.checkBox = QStringLiteral("Kompyuterdagi barcha foydalanuvchilar uchun (%1)")
                               .arg(QDir::toNativeSeparators(DataFolders::machineFolder()));
    // This tests whether there was an answer, not which one: the install answer is number 0, and
    // an optional holding 0 still counts as true.
    if (!EditorQuestions::choose(parent, QStringLiteral("Import"),
                                 QStringLiteral("%1 faylida %2 ta to'plam bor:\n%3\n\nO'rnatilsinmi? Har biri to'liq o'rnatiladi yoki umuman o'rnatilmaydi.")
                                     .arg(QFileInfo(fileName).fileName())
                                     .arg(sets.size())
                                     .arg(lines.join(QLatin1Char('\n'))),
                                 install))
        return {};
    const bool forMachine = install.checked;
    const QString dataFolder = forMachine ? DataFolders::machineFolder() : teacherFolder();
    const SetPack::Installed done = SetPack::install(sets, dataFolder, forMachine, shippedFolder(), problem);
    const QString report = done.report.join(QLatin1Char('\n'));
    // An install can stop partway, so problem decides whether it failed, and the report of what
    // was done up to then is shown with the reason.
    if (!problem.isEmpty()) {
        QMessageBox::critical(parent, QStringLiteral("Import"), QStringLiteral("%1\n\nTo'xtadi: %2").arg(report, problem));
        return {};
    }
    QMessageBox::information(parent, QStringLiteral("Import"), report);
    // What the import made is opened, never a set that only has the same name.
    if (forMachine || done.folders.isEmpty())
        return {};
    // A pack may bring several sets; the first folder is the one handed back to open.
    return done.folders.first();
}

} // namespace SetDialogs
