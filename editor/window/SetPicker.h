// The set picker: subjects and grades by name ("Geografiya · 6-sinf"), under each the set its grade plays
// and the teacher's named sets; renaming, deleting, giving a set to its grade and restoring the shipped one.
#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class SetPicker : public QDialog {
    Q_OBJECT
public:
    // The set to open, or empty; current is the set the editor has open, which the picker will not delete
    // and which is given back to be read again where an action here changed it.
    static QString choose(QWidget* parent, const QString& current);

    // The set last opened through the picker (or remembered by the editor), where it still exists.
    static QString last();
    static void remember(const QString& folder);

private:
    SetPicker(QWidget* parent, const QString& current);
    void fill(const QString& select);
    void selectionChanged();
    QString selectedFolder() const;
    bool selectedIsNamed() const;
    void rename();
    void remove();
    void giveToGrade();
    void restoreShipped();
    void finished(const QString& problem, const QString& kept, const QString& done);

    QString m_current;
    QString m_chosen;
    QTreeWidget* m_tree = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_rename = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_give = nullptr;
    QPushButton* m_restore = nullptr;
};
