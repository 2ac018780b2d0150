// A grid of text cells: cell texts, the current cell, mouse and keyboard, painting.
#include "StringGrid.h"

#include "toolkit/DeviceScale.h"

#include "text/CodePage.h"
#include "SystemColors.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

#include <algorithm>

namespace {
// The step from one cell's left edge to the next. cellRect, cellAt and paintLines all count in it,
// so painting and mouse hits agree on where a cell lies.
constexpr int Pitch = StringGrid::CellSize + StringGrid::LineWidth;
}

// Needs at least one row and one column beyond the fixed ones: currentCell and keyPressEvent clamp
// to the range from m_fixedCols to m_colCount - 1, and std::clamp is undefined when its lower
// bound exceeds its upper.
StringGrid::StringGrid(int colCount, int rowCount, int fixedCols, QWidget* parent)
    : QWidget(parent),
      m_colCount(colCount),
      m_rowCount(rowCount),
      m_fixedCols(fixedCols)
{
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel is painted by paintEvent, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Numbers the cells row by row: in a grid of 5 columns, column 2 of row 3 is 3 * 5 + 2 = 17. The
// -1 for a cell outside serves as the bounds test of other methods, and the number is also the
// child index given to screen readers.
int StringGrid::cellIndex(int col, int row) const
{
    if (col < 0 || col >= m_colCount || row < 0 || row >= m_rowCount)
        return -1;
    return row * m_colCount + col;
}

bool StringGrid::isPlayable(int col, int row) const
{
    return col >= m_fixedCols && col < m_colCount && row >= 0 && row < m_rowCount;
}

// The texts stay with the owner and are asked for at each use, so a changed text shows only after
// cellChanged or allCellsChanged has asked for a repaint.
std::string StringGrid::cell(int col, int row) const
{
    if (cellIndex(col, row) < 0 || !m_cellText)
        return {};
    return m_cellText(col, row);
}

StringGrid::CellSpeech StringGrid::cellSpeech(int col, int row) const
{
    if (m_cellSpeech && cellIndex(col, row) >= 0)
        return m_cellSpeech(col, row);
    return {CodePage::toUnicode(cell(col, row)), {}, false};
}

QString StringGrid::headerSpeech(Qt::Orientation orientation, int section) const
{
    return m_headerSpeech ? m_headerSpeech(orientation, section) : QString();
}

// For the owner to call after one text has changed; only that cell's box is marked for repainting,
// and paintEvent skips the cells that don't meet it.
void StringGrid::cellChanged(int col, int row)
{
    if (cellIndex(col, row) < 0)
        return;
    update(cellRect(col, row));
    notifyAccessibility(QAccessible::NameChanged, col, row);
}

// One repaint covers the whole grid, but a screen reader knows each cell as a child of its own and
// is told of each.
void StringGrid::allCellsChanged()
{
    update();
    for (int row = 0; row < m_rowCount; ++row)
        for (int col = 0; col < m_colCount; ++col)
            notifyAccessibility(QAccessible::NameChanged, col, row);
}

// The cell must lie in the grid: an index of -1 would make the event speak of the whole widget.
void StringGrid::notifyAccessibility(QAccessible::Event kind, int col, int row)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, kind);
    event.setChild(cellIndex(col, row));
    QAccessible::updateAccessibility(&event);
}

// The first hook tells where the current cell is, the second moves it. With the second left empty,
// mouse and keys can't move the cell.
void StringGrid::setCurrentCellHook(CurrentCellHook hook, MoveCurrentHook move)
{
    m_currentCell = std::move(hook);
    m_moveCurrent = std::move(move);
    update();
}

// Asked of the owner each time, not stored, and forced into the playable cells: with 1 fixed
// column, 5 columns and 4 rows, an owner's (0, 7) becomes (1, 3).
QPoint StringGrid::currentCell() const
{
    const QPoint owners = m_currentCell ? m_currentCell() : QPoint(m_fixedCols, 0);
    return QPoint(std::clamp(owners.x(), m_fixedCols, m_colCount - 1), std::clamp(owners.y(), 0, m_rowCount - 1));
}

// Call only with m_moveCurrent set, as both callers check. The owner moves first, so that the
// repaint and the focus notice that follow read the new position.
void StringGrid::moveCurrent(QPoint cell)
{
    m_moveCurrent(cell);
    currentCellMoved();
}

// Repaints everything, since the cell that was current before isn't known here.
void StringGrid::currentCellMoved()
{
    update();
    // A screen reader follows the current cell as the focus, though the keys reach the board elsewhere.
    notifyAccessibility(QAccessible::Focus, col(), row());
    emit clicked();
}

QRect StringGrid::cellRect(int col, int row) const
{
    return QRect(BorderWidth + col * Pitch, BorderWidth + row * Pitch, CellSize, CellSize);
}

std::optional<QPoint> StringGrid::cellAt(QPoint pos) const
{
    // Tested before dividing: integer division rounds towards zero, so a point on the left or top
    // border could otherwise count as column or row 0.
    const QRect inside = rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
    if (!inside.contains(pos))
        return std::nullopt;
    // The line right of a cell or below it counts as part of that cell, being within its pitch.
    const int col = (pos.x() - BorderWidth) / Pitch;
    const int row = (pos.y() - BorderWidth) / Pitch;
    // The box may be larger than its cells; the space beyond the last one is no cell.
    if (cellIndex(col, row) < 0)
        return std::nullopt;
    return QPoint(col, row);
}

void StringGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const std::optional<QPoint> pressed = cellAt(event->position().toPoint());
    if (!pressed || !isPlayable(pressed->x(), pressed->y()))
        return;
    // Only a left press on a playable cell arms the release. The cell moves on the press already,
    // and pressing the current cell again calls no hook.
    m_pressed = true;
    if (m_moveCurrent && *pressed != currentCell())
        moveCurrent(*pressed);
}

// The release counts wherever the pointer has gone since the press. After a press that moved the
// cell, clicked is emitted a second time here.
void StringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    emit clicked();
}

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    const QPoint current = currentCell();
    int col = current.x();
    int row = current.y();
    switch (event->key()) {
    case Qt::Key_Left: --col; break;
    case Qt::Key_Right: ++col; break;
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_Home: col = m_fixedCols; break;
    case Qt::Key_End: col = m_colCount - 1; break;
    case Qt::Key_PageUp: row = 0; break;
    case Qt::Key_PageDown: row = m_rowCount - 1; break;
    default:
        // QWidget ignores the key, which lets it travel on to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    // A cell the grid may not move is moved by its owner: the key only hands the keys back.
    if (!m_moveCurrent) {
        emit clicked();
        return;
    }
    // The steps above may leave the grid; clamping stops them at the edge without wrapping. Left
    // in the first playable column gives the current cell again, so nothing is moved or emitted.
    const QPoint target(std::clamp(col, m_fixedCols, m_colCount - 1), std::clamp(row, 0, m_rowCount - 1));
    if (target != current)
        moveCurrent(target);
}

// Gaining or losing the focus changes how paintCell marks the current cell, hence the repaint here
// and in focusOutEvent.
void StringGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void StringGrid::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void StringGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    scalePainterToDevice(painter, *this);
    const QRect inside = rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
    painter.setClipRect(inside);
    // Also fills what the cells leave free, which Qt doesn't clear for an opaque widget.
    painter.fillRect(inside, SystemColors::Window);
    for (int row = 0; row < m_rowCount; ++row)
        for (int col = 0; col < m_colCount; ++col)
            if (event->rect().intersects(cellRect(col, row)))
                paintCell(painter, col, row);
    // Lines and frame last: below a ratio of 1 a cell's fill can reach the device pixel of the line beside it.
    paintLines(painter);
    // The frame lies outside the clip set above.
    painter.setClipping(false);
    paintFrame(painter);
}

void StringGrid::paintFrame(QPainter& painter) const
{
    // A sunken edge: the outer ring is shadow above and left, light below and right; the inner ring
    // is darker above and left, button face below and right.
    const QRect outer = rect();
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    // The top and left edges are drawn last, so their colour takes the two corners shared with the
    // other edges.
    auto ring = [this, &painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(linePen(bottomRight, *this));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.setPen(linePen(topLeft, *this));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
    };
    ring(outer, SystemColors::BevelShadow, SystemColors::BevelLight);
    ring(inner, SystemColors::Gray, SystemColors::BtnFace);
}

void StringGrid::paintLines(QPainter& painter) const
{
    // Each cell owns the line to its right and the one below it; fixed cells' lines are black.
    const int bottom = BorderWidth + m_rowCount * Pitch - 1;
    const int right = BorderWidth + m_colCount * Pitch - 1;
    const int fixedRight = BorderWidth + m_fixedCols * Pitch - 1;
    painter.setPen(linePen(SystemColors::Silver, *this));
    for (int col = m_fixedCols; col < m_colCount; ++col) {
        const int x = BorderWidth + col * Pitch + CellSize;
        painter.drawLine(x, BorderWidth, x, bottom);
    }
    for (int row = 0; row < m_rowCount; ++row) {
        const int y = BorderWidth + row * Pitch + CellSize;
        // Starts just past the fixed columns, leaving their stretch to the black lines. Without
        // fixed columns, fixedRight is BorderWidth - 1 and the line starts at BorderWidth.
        painter.drawLine(fixedRight + 1, y, right, y);
    }
    if (m_fixedCols == 0)
        return;
    painter.setPen(linePen(Qt::black, *this));
    for (int col = 0; col < m_fixedCols; ++col) {
        const int x = BorderWidth + col * Pitch + CellSize;
        painter.drawLine(x, BorderWidth, x, bottom);
    }
    for (int row = 0; row < m_rowCount; ++row) {
        const int y = BorderWidth + row * Pitch + CellSize;
        painter.drawLine(BorderWidth, y, fixedRight, y);
    }
}

void StringGrid::paintCell(QPainter& painter, int col, int row)
{
    const QRect area = cellRect(col, row);
    const bool fixed = col < m_fixedCols;
    const bool current = QPoint(col, row) == currentCell();
    // The focus rectangle marks the current cell while the grid has the focus; otherwise the
    // highlight does, which is what the pupil sees as the cursor while the keys go elsewhere.
    const bool highlighted = current && !hasFocus();
    // The highlight and the fixed colour never compete, as currentCell stays out of the fixed
    // columns.
    const QColor background = highlighted ? SystemColors::Highlight
                              : fixed     ? SystemColors::GradientActiveCaption
                                          : SystemColors::Window;
    const QColor text = highlighted ? SystemColors::HighlightText : palette().color(QPalette::Active, QPalette::Text);

    // The cell's clip replaces the one paintEvent set; restoring brings that back and drops
    // whatever pen or font the drawing hook left.
    painter.save();
    painter.setClipRect(area);
    painter.setFont(font());
    if (m_drawCell) {
        // The hook paints the whole cell, background included, with the colours chosen above.
        m_drawCell({col, row, area, cell(col, row), fixed, current, background, text}, painter);
    } else {
        painter.fillRect(area, background);
        painter.setPen(text);
        // drawText takes the baseline, so the ascent is added to place the top of the text at the
        // inset.
        painter.drawText(area.left() + TextInset, area.top() + TextInset + painter.fontMetrics().ascent(),
                         CodePage::toUnicode(cell(col, row)));
    }
    painter.restore();

    // Drawn after the contents, so the raised edge stays on top of whatever the hook painted.
    if (fixed) {
        painter.setPen(linePen(SystemColors::BevelShadow, *this));
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.drawLine(area.topRight(), area.bottomRight());
        painter.setPen(linePen(SystemColors::BevelLight, *this));
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topLeft(), area.bottomLeft());
    }
    if (current && hasFocus()) {
        // Every other pixel, as the desktop draws a focus rectangle.
        const QRect focus = area.adjusted(1, 1, -1, -1);
        painter.setPen(linePen(SystemColors::WindowText, *this));
        // Both loops start from the top-left corner in steps of two: a side from 1 to 8 gets
        // points at 1, 3, 5 and 7.
        for (int x = focus.left(); x <= focus.right(); x += 2) {
            painter.drawPoint(x, focus.top());
            painter.drawPoint(x, focus.bottom());
        }
        for (int y = focus.top(); y <= focus.bottom(); y += 2) {
            painter.drawPoint(focus.left(), y);
            painter.drawPoint(focus.right(), y);
        }
    }
}
