// The board as a screen reader meets it: a table of rows and columns whose cells tell their row, column and
// text, with the current cell focused and selected.
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class StringGrid;

class StringGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit StringGridAccessible(StringGrid* grid);
    ~StringGridAccessible() override;

    // Makes every StringGrid answer with this interface; later calls do nothing.
    static void install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface*> selectedCells() const override;
    int columnCount() const override;
    QString columnDescription(int column) const override;
    int selectedColumnCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    int rowCount() const override;
    QString rowDescription(int row) const override;
    int selectedRowCount() const override { return 0; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // What a cell says: its letter; "yopiq" for a blocked cell ("#"); "bo'sh" for an empty one.
    static QString cellName(const std::string& text);

private:
    StringGrid* grid() const;

    // Cells are made when first asked for and kept, registered with Qt, until the grid's interface goes.
    mutable QHash<int, QAccessible::Id> m_cells;
};
