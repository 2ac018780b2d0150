// What a screen reader hears of the board: each cell by its letter and place, the rows and columns by number.
#include "BoardSpeech.h"

#include "crossword/Board.h"
#include "text/CodePage.h"

namespace krossword {

namespace {

const QString RowNumberCell = QStringLiteral("qator raqami");

QString position(int row, int col)
{
    return QStringLiteral("%1-qator, %2-katak").arg(row + 1).arg(col);
}

} // namespace

StringGrid::CellSpeech cellSpeech(const std::string& text, int col, int row)
{
    if (blockedCell(text))
        return {QStringLiteral("yopiq"), QStringLiteral("yopiq katak, ") + position(row, col), true};
    const QString shown = CodePage::toUnicode(text).trimmed();
    return {shown.isEmpty() ? QStringLiteral("bo'sh") : shown, col == 0 ? RowNumberCell : position(row, col), false};
}

QString headerSpeech(Qt::Orientation orientation, int section)
{
    if (orientation == Qt::Vertical)
        return QStringLiteral("%1-qator").arg(section + 1);
    return section == 0 ? RowNumberCell : QStringLiteral("%1-katak").arg(section);
}

} // namespace krossword
