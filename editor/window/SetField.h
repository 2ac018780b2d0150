// A field of the editor's pages. Its undo and redo are the set's, never the field's own; lines pasted into
// a field that takes word lists are a word list.
#pragma once

#include <QLineEdit>

class SetField : public QLineEdit {
    Q_OBJECT
public:
    explicit SetField(bool takesWordLists);

signals:
    void historyKey(bool undo);
    void wordListPasted();

protected:
    bool event(QEvent* event) override;

private:
    bool m_takesWordLists;
};
