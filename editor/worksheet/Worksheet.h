// Printable worksheets of a set: an A4 page per crossword as the pupil starts it, and the answer key.
#pragma once

#include "crossword/SetTitle.h"
#include "editor/model/SetDraft.h"

#include <QPageLayout>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace krossword {

// Where a worksheet page puts the board, in points from the printable area's top-left corner, on an A4
// page with margins of WorksheetMarginMm all round.
inline constexpr qreal WorksheetMarginMm = 18;
inline constexpr qreal WorksheetCellPoints = 36;
// The larger board's cells, for pupils who write large (grade 5).
inline constexpr qreal WorksheetLargeCellPoints = 44;
QRectF worksheetBoardRect(const QSizeF& printable, qreal cell = WorksheetCellPoints);

// What a teacher chooses to print.
struct PrintOptions {
    bool worksheets = true;
    bool key = true;
    QString topic;         // a line under each page's heading, e.g. "Tabiat hodisalari"
    QString instructions;  // a line above the clues, e.g. "Bo'sh kataklarga harflarni yozing."
    bool wordBank = false; // the seven answers in the alphabet's order under the clues, for weaker pupils
    bool twoPerSheet = false; // two copies of each page side by side on a landscape A4, to cut in half
    bool largeBoard = false;  // the board's cells larger, for grade 5
};

// The A4 sheet the options print on: portrait, or landscape for two pages a sheet; margins of
// WorksheetMarginMm all round.
QPageLayout worksheetPageLayout(const PrintOptions& options);

// The sheets the options give: the worksheets first, then the key.
int worksheetPageCount(const PrintOptions& options);
// Paints one of those sheets in points, from the printable area's top-left corner (of the sheet's layout).
void paintWorksheetPage(QPainter& painter, const QSizeF& printable, int page, const SetDraft& draft,
                        const SetTitle& title, const PrintOptions& options);

// Paints the chosen pages on a printer or a PDF writer already set up for A4. Everything is drawn as
// lines, boxes and text, so it stays sharp at any size. The draft is printed as it is: the editor hands
// over none while a field of it is refused. False, with nothing painted, where no page is chosen or the
// device cannot be painted on (a file that cannot be written).
bool paintWorksheets(QPagedPaintDevice& device, const SetDraft& draft, const SetTitle& title,
                     const PrintOptions& options = {});

// Writes the pages to a PDF file; false with the reason where no page is chosen or the file cannot be
// written.
bool writeWorksheetPdf(const QString& fileName, const SetDraft& draft, const SetTitle& title,
                       const PrintOptions& options, QString& problem);

} // namespace krossword
