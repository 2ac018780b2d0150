// The questions the editor asks before it saves over or leaves a set, each with the teacher's words on its
// buttons and the safe answer as the default.
#pragma once

#include <QStringList>

class QWidget;

namespace EditorQuestions {

// Yes or no; "no" is the default.
bool askYes(QWidget* parent, const QString& title, const QString& text);

// The checker found errors: save anyway?
bool saveDespiteErrors(QWidget* parent, int errors);

// Another window or program changed these files of the set since it was read, or (removed) removed the set.
enum class OnDiskChange { Reload, Overwrite, SaveAs, Cancel };
OnDiskChange changedOnDisk(QWidget* parent, const QStringList& changed, bool removed);

// Changes not saved, before the set is left.
enum class Unsaved { Save, Discard, Cancel };
Unsaved unsaved(QWidget* parent);

} // namespace EditorQuestions
