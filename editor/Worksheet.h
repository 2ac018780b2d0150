// Printable worksheets of a set: an A4 page per crossword as the pupil starts it, and the answer key.
#pragma once

#include "SetDraft.h"

#include <QRectF>
#include <QString>

class QPagedPaintDevice;

namespace krossword {

// What a worksheet's title says of a set folder: "savollar/1/5" is "Matematika", "5-sinf".
struct SetTitle {
    QString subject;
    QString grade; // empty where the folder names no grade
    int gradeNumber = 0;
};
SetTitle titleOfFolder(const QString& setFolder);

// Where a worksheet page puts the board, in points from the printable area's top-left corner, on an A4
// page with margins of WorksheetMarginMm all round.
inline constexpr qreal WorksheetMarginMm = 18;
inline constexpr qreal WorksheetCellPoints = 36;
QRectF worksheetBoardRect(const QSizeF& printable);

// Paints the three worksheets and the key, a page each, on a printer or a PDF writer already set up
// for A4. Everything is drawn as lines, boxes and text, so it stays sharp at any size. False where the
// device cannot be painted on (a file that cannot be written).
bool paintWorksheets(QPagedPaintDevice& device, const SetDraft& draft, const SetTitle& title);

// Writes the worksheets to a PDF file; false with the reason where the file cannot be written.
bool writeWorksheetPdf(const QString& fileName, const SetDraft& draft, const SetTitle& title, QString& problem);

} // namespace krossword
