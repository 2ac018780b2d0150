// A grid of text cells with fixed columns on the left, a current cell, cells painted by a drawing hook (or
// plainly without one), and one click event. The texts are not its own: it reads them through a hook from
// whatever holds them, and so the current cell.
// The cell text colour outside the highlight is the palette's QPalette::Text (active group); the font
// is the widget's font.
#pragma once

#include <QAccessible>
#include <QPainter>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class StringGrid : public QWidget {
    Q_OBJECT
public:
    // fixedCols columns on the left are painted as headers and never become current.
    StringGrid(int colCount, int rowCount, int fixedCols, QWidget* parent = nullptr);

    int colCount() const { return m_colCount; }
    int rowCount() const { return m_rowCount; }
    int fixedColCount() const { return m_fixedCols; }

    // Cell texts are bytes (Windows-1252), drawn through CodePage, read through the hook each time they are
    // painted or asked for. Without a hook, and outside the grid, a cell reads as empty.
    using CellTextHook = std::function<std::string(int col, int row)>;
    void setCellTextHook(CellTextHook hook) { m_cellText = std::move(hook); }
    std::string cell(int col, int row) const;
    // Whoever holds the texts says when one has changed, so the cell is painted again and a screen reader told.
    void cellChanged(int col, int row);
    void allCellsChanged();

    // The current cell is its owner's, read through the hook each time it is painted or asked for (a fixed
    // column reads as the first one after it; without a hook it is the first playing cell of row 0); when the
    // owner moves it, the owner calls currentCellMoved(). An owner that lets the grid's input move it gives a
    // move hook too: a press on another playable cell, and a navigation key while the grid has the focus,
    // then ask it to move there (against an edge the key moves nothing, no wrapping) and the grid calls
    // currentCellMoved() itself. Without a move hook a press moves nothing and a navigation key only emits
    // clicked(), which hands the keys back to whoever moves the cell.
    using CurrentCellHook = std::function<QPoint()>;
    using MoveCurrentHook = std::function<void(QPoint cell)>;
    void setCurrentCellHook(CurrentCellHook hook, MoveCurrentHook move = {});
    int col() const { return currentCell().x(); }
    int row() const { return currentCell().y(); }
    // The owner moved the current cell: it is painted there, a screen reader told, and clicked() emitted.
    void currentCellMoved();

    // A cell as the grid is about to paint it. rect is its CellSize x CellSize area in widget coordinates,
    // lines excluded: rect.right() and rect.bottom() are the cell's last pixels, so rect.adjusted(0, 0, -1, -1)
    // is the rectangle whose one-pixel outline lies on the cell's outermost pixels. ground and ink are the
    // colours its state gives it: the highlight's for the current cell while the grid has no focus, the
    // header's ground for a fixed one, else the window's ground and the palette's text colour.
    struct DrawnCell {
        int col;
        int row;
        QRect rect;
        std::string text;
        bool fixed;
        bool current;
        QColor ground;
        QColor ink;
    };
    // Paints each cell's ground and text, before the fixed column's bevel and the focus rectangle. The
    // painter is clipped to the cell, without antialiasing, with the grid's font. Without a hook a cell is
    // its ground with its text at TextInset.
    using DrawCellHook = std::function<void(const DrawnCell& cell, QPainter& canvas)>;
    void setDrawCellHook(DrawCellHook hook) { m_drawCell = std::move(hook); }

    // What a screen reader hears of a cell: the name it speaks, a description, and whether the cell is out of
    // use. Without a hook a cell is named by its text.
    struct CellSpeech {
        QString name;
        QString description;
        bool disabled = false;
    };
    using CellSpeechHook = std::function<CellSpeech(int col, int row)>;
    void setCellSpeechHook(CellSpeechHook hook) { m_cellSpeech = std::move(hook); }
    CellSpeech cellSpeech(int col, int row) const;
    // What a screen reader hears of a whole column (Qt::Horizontal) or row (Qt::Vertical); nothing without a hook.
    using HeaderSpeechHook = std::function<QString(Qt::Orientation orientation, int section)>;
    void setHeaderSpeechHook(HeaderSpeechHook hook) { m_headerSpeech = std::move(hook); }
    QString headerSpeech(Qt::Orientation orientation, int section) const;

    // Geometry: cells of cellSize x cellSize with 1-pixel lines, inside a 2-pixel sunken border.
    static constexpr int CellSize = 30;
    static constexpr int LineWidth = 1;
    static constexpr int BorderWidth = 2;
    // The box that holds colCount x rowCount cells, their lines between them and the border.
    static constexpr QSize sizeFor(int colCount, int rowCount)
    {
        return {2 * BorderWidth + colCount * CellSize + (colCount - 1) * LineWidth,
                2 * BorderWidth + rowCount * CellSize + (rowCount - 1) * LineWidth};
    }
    // A cell's text starts this far in from its top-left corner, at the top of the font's ascent.
    static constexpr int TextInset = 2;
    QRect cellRect(int col, int row) const;

signals:
    // On release of a mouse press on a non-fixed cell (also the current one), and on every change of
    // the current cell, whether by the grid's own input or by its owner.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int cellIndex(int col, int row) const;
    bool isPlayable(int col, int row) const;
    QPoint currentCell() const;
    // The cell whose area, or the line after it, holds pos; nothing on the border or past the last line.
    std::optional<QPoint> cellAt(QPoint pos) const;
    // Asks the owner to move the current cell to a playable cell other than the present one.
    void moveCurrent(QPoint cell);
    // Tells a screen reader about one cell: a changed text, or the current cell's move.
    void notifyAccessibility(QAccessible::Event kind, int col, int row);
    void paintFrame(QPainter& painter) const;
    void paintLines(QPainter& painter) const;
    void paintCell(QPainter& painter, int col, int row);

    int m_colCount;
    int m_rowCount;
    int m_fixedCols;
    CurrentCellHook m_currentCell;
    MoveCurrentHook m_moveCurrent;
    CellTextHook m_cellText;
    DrawCellHook m_drawCell;
    CellSpeechHook m_cellSpeech;
    HeaderSpeechHook m_headerSpeech;
    // A press of the left button on a non-fixed cell lasts until its release, which is the click.
    bool m_pressed = false;
};
