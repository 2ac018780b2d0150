// The questions the editor asks, each with the teacher's words on its buttons: before it saves over or
// leaves a set (the safe answer the default), and the choices of the set dialogs.
#pragma once

#include <QStringList>

#include <optional>

class QWidget;

namespace EditorQuestions {

// Yes or no; "no" is the default.
bool askYes(QWidget* parent, const QString& title, const QString& text);

// A question with answers of its own, then "Bekor qilish", which takes no key (the answers have the
// letters); Escape or closing the box cancels.
struct Choice {
    QStringList answers;  // each with its key marked by '&'
    int unavailable = -1; // an answer shown greyed, not to be chosen now
    QString checkBox;     // a check box under the text, where not empty
    bool checked = false; // the box's state: as it is shown, then as the teacher left it
};
// The index of the answer chosen, or nothing where the teacher cancelled.
std::optional<int> choose(QWidget* parent, const QString& title, const QString& text, Choice& choice);

// The checker found errors: save anyway?
bool saveDespiteErrors(QWidget* parent, int errors);

// Another window or program changed these files of the set since it was read, or (removed) removed the set.
enum class OnDiskChange { Reload, Overwrite, SaveAs, Cancel };
OnDiskChange changedOnDisk(QWidget* parent, const QStringList& changed, bool removed);

// Changes not saved, before the set is left.
enum class Unsaved { Save, Discard, Cancel };
Unsaved unsaved(QWidget* parent);

} // namespace EditorQuestions
