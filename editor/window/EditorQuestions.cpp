// The editor's questions before saving over or leaving a set, and the set dialogs' choices.
#include "EditorQuestions.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace EditorQuestions {

bool askYes(QWidget* parent, const QString& title, const QString& text)
{
    // The box starts without standard buttons, as those would bring Qt's own captions in place of
    // the ones added below.
    QMessageBox question(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QPushButton* yes = question.addButton(QStringLiteral("&Ha"), QMessageBox::YesRole);
    question.setDefaultButton(question.addButton(QStringLiteral("&Yo'q"), QMessageBox::NoRole));
    question.exec();
    // Compared by button, because exec returns no meaningful code for buttons added with custom
    // text. Escape or closing the box counts as "no".
    return question.clickedButton() == yes;
}

// The answers are kept in a vector in the order of choice.answers, so the position of the clicked
// button is the index returned. That holds however the platform arranges the buttons on the
// screen.
std::optional<int> choose(QWidget* parent, const QString& title, const QString& text, Choice& choice)
{
    QMessageBox question(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    std::vector<QAbstractButton*> answers;
    for (const QString& answer : choice.answers)
        answers.push_back(question.addButton(answer, QMessageBox::AcceptRole));
    // A negative value greys nothing; any other must be a valid index into the answers. The greyed
    // button stays in the vector, so the indexes of those after it do not shift.
    if (choice.unavailable >= 0)
        answers[static_cast<std::size_t>(choice.unavailable)]->setEnabled(false);
    // Left out of the answers vector, so a click on it is not found there and comes back as no
    // choice.
    question.addButton(QStringLiteral("Bekor qilish"), QMessageBox::RejectRole);
    QCheckBox* box = nullptr;
    if (!choice.checkBox.isEmpty()) {
        box = new QCheckBox(choice.checkBox);
        box->setChecked(choice.checked);
        // The message box takes ownership of the check box, so it must not be deleted here, and
        // its state has to be read before the message box goes out of scope.
        question.setCheckBox(box);
    }
    question.exec();
    // Written back even when the teacher cancels, so the caller should look at the returned value
    // before acting on it.
    if (box)
        choice.checked = box->isChecked();
    const auto chosen = std::find(answers.begin(), answers.end(), question.clickedButton());
    if (chosen == answers.end())
        return std::nullopt;
    return static_cast<int>(chosen - answers.begin());
}

// True only for a click on the button that saves anyway. Enter falls on cancel, the default, and
// Escape cancels too, so a set with errors is not saved by a stray key.
bool saveDespiteErrors(QWidget* parent, int errors)
{
    QMessageBox question(QMessageBox::Question, QStringLiteral("Saqlash"),
                         QStringLiteral("To'plamda %1 ta xato bor (pastdagi ro'yxatga qarang): o'yin uni "
                                        "to'g'ri ko'rsatmasligi mumkin. Baribir saqlaysizmi?")
                             .arg(errors),
                         QMessageBox::NoButton, parent);
    QPushButton* anyway = question.addButton(QStringLiteral("Baribir &saqlash"), QMessageBox::AcceptRole);
    QPushButton* cancel = question.addButton(QStringLiteral("&Bekor qilish"), QMessageBox::RejectRole);
    question.setDefaultButton(cancel);
    question.exec();
    return question.clickedButton() == anyway;
}

// Offers up to four ways on, with cancel as the default, so that neither the files on the disk nor
// the teacher's edits are replaced by a stray Enter. The list of changed files is used only when
// the set was not removed.
OnDiskChange changedOnDisk(QWidget* parent, const QStringList& changed, bool removed)
{
    // A removed set has nothing on the disk to open, and saving puts it back whole.
    QMessageBox question(QMessageBox::Warning,
                         removed ? QStringLiteral("To'plam o'chirilgan") : QStringLiteral("Fayllar o'zgargan"),
                         removed ? QStringLiteral("Siz ochganingizdan keyin bu to'plamni boshqa oyna yoki dastur o'chirgan. "
                                                  "Nima qilamiz?")
                                 : QStringLiteral("Siz ochganingizdan keyin bu to'plamni boshqa oyna yoki dastur "
                                                  "o'zgartirgan (%1). Nima qilamiz?")
                                       .arg(changed.join(QStringLiteral(", "))),
                         QMessageBox::NoButton, parent);
    // Stays null for a removed set, which leaves the button out of the box.
    QPushButton* reload = removed ? nullptr
                                  : question.addButton(QStringLiteral("&Diskdagisini ochish"), QMessageBox::DestructiveRole);
    // Both captions lead to Overwrite: the caller gets the same answer whether the files are
    // replaced or written again after a removal.
    QPushButton* overwrite = question.addButton(removed ? QStringLiteral("&Qayta saqlash") : QStringLiteral("&Ustiga yozish"),
                                                QMessageBox::AcceptRole);
    QPushButton* other = question.addButton(QStringLiteral("Boshqa &nom bilan saqlash..."), QMessageBox::ActionRole);
    QPushButton* cancel = question.addButton(QStringLiteral("&Bekor qilish"), QMessageBox::RejectRole);
    question.setDefaultButton(cancel);
    question.exec();
    // The null test comes first because clickedButton can itself be null, and two null pointers
    // would compare equal and read as a wish to reload.
    if (reload && question.clickedButton() == reload)
        return OnDiskChange::Reload;
    if (question.clickedButton() == overwrite)
        return OnDiskChange::Overwrite;
    // Whatever is not one of the named buttons ends as Cancel, Escape included.
    return question.clickedButton() == other ? OnDiskChange::SaveAs : OnDiskChange::Cancel;
}

// Here Enter saves, unlike in the questions about errors and changed files, where the default is
// to cancel.
Unsaved unsaved(QWidget* parent)
{
    QMessageBox question(QMessageBox::Question, QStringLiteral("Krossword muharriri"),
                         QStringLiteral("O'zgarishlar saqlanmagan. Saqlaysizmi?"), QMessageBox::NoButton, parent);
    QPushButton* save = question.addButton(QStringLiteral("&Saqlash"), QMessageBox::AcceptRole);
    QPushButton* discard = question.addButton(QStringLiteral("Saqla&maslik"), QMessageBox::DestructiveRole);
    // No pointer is kept for this button, as its click falls through to the last return.
    question.addButton(QStringLiteral("&Bekor qilish"), QMessageBox::RejectRole);
    question.setDefaultButton(save);
    question.exec();
    if (question.clickedButton() == save)
        return Unsaved::Save;
    // Only a click on the discard button gives up the changes; closing the box or Escape gives
    // Cancel.
    return question.clickedButton() == discard ? Unsaved::Discard : Unsaved::Cancel;
}

} // namespace EditorQuestions
