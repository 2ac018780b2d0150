// A field of the editor's pages: the set's undo and redo, and word lists pasted.
#include "SetField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

bool isUndoOrRedo(const QKeyEvent* key)
{
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
        || QKeySequence(key->keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_Y);
}

} // namespace

SetField::SetField(bool takesWordLists) : m_takesWordLists(takesWordLists) {}

bool SetField::event(QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QLineEdit::event(event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The field's own undo would bypass the set's history: the window's shortcuts take Ctrl+Z and Ctrl+Y.
    if (event->type() == QEvent::ShortcutOverride && isUndoOrRedo(key)) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::KeyPress && isUndoOrRedo(key)) {
        emit historyKey(key->matches(QKeySequence::Undo));
        return true;
    }
    if (event->type() == QEvent::KeyPress && m_takesWordLists && key->matches(QKeySequence::Paste)
        && QGuiApplication::clipboard()->text().trimmed().contains(QLatin1Char('\n'))) {
        emit wordListPasted();
        return true;
    }
    return QLineEdit::event(event);
}
