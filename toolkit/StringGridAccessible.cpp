// A string grid as a screen reader meets it: the grid's table interface and its cells.
#include "StringGridAccessible.h"

#include "StringGrid.h"

#include <QPointer>

namespace {

// Presents the grid to assistive technology as a table whose cells, fixed ones included, are child
// interfaces. The table makes a cell interface when it is first asked for, registers it with
// QAccessible and keeps its id under a row-major index, so later requests return the same object.
// Cells store just a position and a guarded pointer to the grid, and read text, state and geometry
// from it at each call. They reach the table back through parent(), and the table deletes them by
// id when it is destroyed.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Takes row before column, as Qt's table interface does, while StringGrid's methods take
    // column first; calls between the two swap the order.
    CellAccessible(StringGrid* grid, int row, int col) : m_grid(grid), m_row(row), m_col(col) {}

    // The guarded pointer becomes null when the grid is destroyed, so a cell interface that
    // outlives it reports itself invalid.
    bool isValid() const override { return !m_grid.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    // QAccessible keeps one interface per object, so this is the very table that made the cell;
    // indexOfChild relies on that when it compares pointers.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_grid); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (!m_grid)
            return {};
        switch (kind) {
        case QAccessible::Name: return m_grid->cellSpeech(m_col, m_row).name;
        case QAccessible::Description: return m_grid->cellSpeech(m_col, m_row).description;
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!m_grid)
            return {};
        // Covers the cell without its lines; only the corner needs mapping to the screen, as the
        // size stays the same.
        const QRect local = m_grid->cellRect(m_col, m_row);
        return QRect(m_grid->mapToGlobal(local.topLeft()), local.size());
    }

    // The fixed columns are cells of the table, not headers beside it: Qt's bridge counts a header out of
    // the table's rows and columns.
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Must come first: everything below reads the grid, which may be gone.
        if (!m_grid || !m_grid->isVisible()) {
            state.invisible = true;
            return state;
        }
        const bool current = m_row == m_grid->row() && m_col == m_grid->col();
        const bool fixed = m_col < m_grid->fixedColCount();
        // Matches StringGrid, where a fixed column cannot become current.
        state.selectable = !fixed;
        state.focusable = !fixed;
        state.selected = current;
        // The keys reach the board through a hidden edit box, so the current cell is where the pupil is.
        state.focused = current;
        state.readOnly = true;
        state.disabled = m_grid->cellSpeech(m_col, m_row).disabled;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters because the class has two bases: the caller treats the returned address
        // as a QAccessibleTableCellInterface, whose part of the object does not start where the
        // object does.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return m_grid && m_row == m_grid->row() && m_col == m_grid->col(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    // The fixed cells of the same row act as its headers. With 2 fixed columns, column 5 of row 3
    // gets columns 0 and 1 of row 3; a fixed cell gets none. They come from the table, so they are
    // the registered interfaces and not new ones.
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        QAccessibleTableInterface* board = tableInterface();
        QList<QAccessibleInterface*> headers;
        if (!m_grid || !board || m_col < m_grid->fixedColCount())
            return headers;
        for (int col = 0; col < m_grid->fixedColCount(); ++col)
            headers << board->cellAt(m_row, col);
        return headers;
    }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QAccessibleTableInterface* tableInterface() const
    {
        QAccessibleInterface* board = parent();
        return board ? board->tableInterface() : nullptr;
    }

    QPointer<StringGrid> m_grid;
    int m_row;
    int m_col;
};

} // namespace

StringGridAccessible::StringGridAccessible(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

StringGridAccessible::~StringGridAccessible()
{
    // QAccessible owns the registered cells, so they are released by id and not with delete.
    for (QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* StringGridAccessible::factory(const QString& className, QObject* object)
{
    // Qt also tries the names of base classes, so an object of a derived class arrives here under
    // this name and the cast still holds. A null result lets Qt go on to other factories.
    if (className == QLatin1String("StringGrid") && object && object->isWidgetType())
        return new StringGridAccessible(static_cast<StringGrid*>(object));
    return nullptr;
}

StringGrid* StringGridAccessible::grid() const
{
    return static_cast<StringGrid*>(widget());
}

void* StringGridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int StringGridAccessible::childCount() const
{
    return grid()->rowCount() * grid()->colCount();
}

QAccessibleInterface* StringGridAccessible::child(int index) const
{
    // Also guards the division: a grid without columns has no children, so every index is refused
    // before it is divided by zero.
    if (index < 0 || index >= childCount())
        return nullptr;
    // Undoes the row-major numbering: with 10 columns, child 23 is row 2, column 3.
    return cellAt(index / grid()->colCount(), index % grid()->colCount());
}

int StringGridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child || child->parent() != this)
        return -1;
    // The cast drops const only because Qt's accessor is not const; nothing is changed through it.
    const QAccessibleTableCellInterface* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    return cell ? cell->rowIndex() * grid()->colCount() + cell->columnIndex() : -1;
}

QAccessibleInterface* StringGridAccessible::childAt(int x, int y) const
{
    const QPoint local = grid()->mapFromGlobal(QPoint(x, y));
    for (int row = 0; row < rowCount(); ++row)
        for (int col = 0; col < columnCount(); ++col)
            if (grid()->cellRect(col, row).contains(local))
                return cellAt(row, col);
    return nullptr;
}

QAccessibleInterface* StringGridAccessible::focusChild() const
{
    // Given whether or not the grid has keyboard focus, in step with the focused state its cells
    // report.
    return cellAt(grid()->row(), grid()->col());
}

QAccessibleInterface* StringGridAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    // The index remains a valid key because the grid's column count is fixed at construction.
    const int index = row * grid()->colCount() + column;
    auto found = m_cells.constFind(index);
    if (found == m_cells.constEnd()) {
        auto* cell = new CellAccessible(grid(), row, column);
        // Registration hands the cell to QAccessible and returns the id kept here, which the
        // destructor needs.
        found = m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
    }
    return QAccessible::accessibleInterface(*found);
}

QList<QAccessibleInterface*> StringGridAccessible::selectedCells() const
{
    // Selection is the current cell, so the list has one entry, in agreement with isSelected().
    return {cellAt(grid()->row(), grid()->col())};
}

int StringGridAccessible::columnCount() const
{
    return grid()->colCount();
}

QString StringGridAccessible::columnDescription(int column) const
{
    // Horizontal stands for a column, as in Qt's header views; the text is empty when the grid has
    // no header hook.
    return grid()->headerSpeech(Qt::Horizontal, column);
}

int StringGridAccessible::rowCount() const
{
    return grid()->rowCount();
}

QString StringGridAccessible::rowDescription(int row) const
{
    return grid()->headerSpeech(Qt::Vertical, row);
}
