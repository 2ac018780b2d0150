// The editor's preview of a crossword, drawn with the game's board look.
#include "BoardPreview.h"

#include "board/BoardLook.h"

#include <QKeyEvent>
#include <QMouseEvent>

using namespace krossword;

BoardPreview::BoardPreview() : StringGrid(ColCount, RowCount, 1)
{
    setFixedSize(BoardLook::GridSize);
    BoardLook::dress(*this);
    setCellTextHook([this](int col, int row) { return m_cells.cell(col, row); });
    setCurrentCellHook([this] { return m_current; }, [this](QPoint cell) { m_current = cell; });
    setDrawCellHook([this](const DrawnCell& cell, QPainter& canvas) {
        BoardLook::drawCell(cell, canvas);
        // A refused word is not the row's: hatched red over its cells, never an older or cut-off word.
        if (!cell.fixed && m_refusedRows[static_cast<std::size_t>(cell.row)])
            canvas.fillRect(cell.rect, QBrush(QColor(176, 0, 0), Qt::BDiagPattern));
    });
    installEventFilter(this);
}

void BoardPreview::showStage(const StageText& text, const std::array<bool, RowCount>& refusedRows)
{
    // The game's own loading: the board shows what the pupil sees at the start.
    m_cells.takeStage(text);
    m_refusedRows = refusedRows;
    allCellsChanged();
}

bool BoardPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this)
        return StringGrid::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        for (int row = 0; row < RowCount; ++row)
            for (int col = 1; col < ColCount; ++col)
                if (cellRect(col, row).contains(at))
                    emit toggled(col, row);
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        emit toggled(this->col(), this->row());
        return true;
    }
    return false;
}
