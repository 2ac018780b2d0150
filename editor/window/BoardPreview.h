// The crossword beside a page's rows as the pupil will see it at the start, in the game's board look; a
// row whose typed word is refused is hatched red. A click or Space on a cell asks for it to be toggled
// between given and open. The one place the editor draws with the board's look.
#pragma once

#include "crossword/Board.h"
#include "toolkit/StringGrid.h"

#include <array>

class BoardPreview : public StringGrid {
    Q_OBJECT
public:
    BoardPreview();

    void showStage(const krossword::StageText& text, const std::array<bool, krossword::RowCount>& refusedRows);

signals:
    void toggled(int col, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    krossword::Board m_cells;
    std::array<bool, krossword::RowCount> m_refusedRows{};
    // The cell Space toggles, moved by the grid's arrows and clicks; showStage leaves it where it is.
    QPoint m_current{1, 0};
};
