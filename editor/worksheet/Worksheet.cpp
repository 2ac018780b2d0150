// Printable worksheets of a set, drawn in points on any paged device.
#include "Worksheet.h"

#include "board/BoardPainter.h"
#include "crossword/Catalogue.h"
#include "editor/model/UzbekAlphabet.h"
#include "editor/model/WordRules.h"
#include "text/CodePage.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace krossword {

namespace {

// Grey enough to tell from white on any printer, light enough to save toner.
const QColor BlockedGrey(160, 160, 160);
// Clearly lighter than BlockedGrey (225 against 160), so the row numbers do not look like blocked
// cells.
const QColor NumberShade(225, 225, 225);

// Sizes in points; the painter draws in points, so a pixel of the font is a point on paper.
QFont printFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // A pixel size, not a point size: the painter is already scaled to points, and a point size
    // would be scaled by the device's resolution once more. Pixel sizes are whole numbers, hence
    // the rounding.
    font.setPixelSize(qRound(points));
    font.setBold(bold);
    return font;
}

// Words, clues and the saying are stored as code page bytes and must pass through here before they
// are drawn or measured. The board's cells do not: paintBoard is given bytes.
QString shown(const std::string& bytes)
{
    return CodePage::toUnicode(bytes);
}

// The paper's board: every cell outlined, its letter in the middle, column 0 the row numbers on a shade.
BoardStyle paperStyle(qreal cell)
{
    BoardStyle style;
    // The letter is half as high as its cell, so on the key's 22-point cells it is 11 points.
    style.font = printFont(cell * 0.5, true);
    style.outline = QPen(Qt::black, 0.8);
    style.blocked = BlockedGrey;
    style.blockedOutline = style.outline;
    style.header = NumberShade;
    style.ground = Qt::white;
    return style;
}

// One board as the pupil starts it (given letters, empty open cells), or with every answer.
void paintStageBoard(QPainter& painter, const StageDraft& stage, QPointF origin, qreal cell, bool answers)
{
    Board board;
    board.takeStage(stageText(stage));
    // Hides the function shown for the rest of this body. It refers to the local board, which is
    // fine because paintBoard is called before board goes away.
    const CellText shown = [&board, answers](int col, int row) {
        if (!answers)
            return board.cell(col, row);
        // No character at this column means the answer does not reach the cell, which is then left
        // empty.
        const std::optional<char> answer = rowChar(board.AnswerRows[static_cast<std::size_t>(row)], col);
        return answer ? std::string(1, *answer) : std::string();
    };
    krossword::paintBoard(painter, shown, origin, cell, Qt::black, paperStyle(cell));
}

// "Matematika · 5-sinf", then the page's own part where there is one: "· 1-krossvord".
QString titleText(const SetTitle& title, const QString& page = {})
{
    QStringList parts{QString::fromStdString(title.subject)};
    if (!title.grade.empty())
        parts << QString::fromStdString(title.grade);
    if (!page.isEmpty())
        parts << page;
    // paintHeading looks for exactly this separator when it breaks a long heading; change both
    // together.
    return parts.join(QStringLiteral(" · "));
}

// Text that wraps within width, from top; returns the height it took.
qreal paintWrapped(QPainter& painter, const QString& text, QPointF topLeft, qreal width)
{
    // 1000 is only room for the text to grow into; the height returned is what it really used.
    // Both calls use the painter's current font, so callers set the font first.
    const QRectF area(topLeft, QSizeF(width, 1000));
    const QRectF used = painter.boundingRect(area, Qt::TextWordWrap, text);
    painter.drawText(area, Qt::TextWordWrap, text);
    return used.height();
}

// Bands of fixed height above the board, so that the board stands at the same place on every page.
constexpr qreal TitleBand = 40;
// Together with TitleBand it puts the board's top at 84 points; the name, class and date line lies
// between them.
constexpr qreal FieldsBand = 44;

// The heading whole on one line, in a smaller type where it is long (a named set's title), and on two
// lines of the smallest where even that is too long: a heading is never cut.
void paintHeading(QPainter& painter, const QSizeF& page, const QString& text, const QString& topic)
{
    // Set anew for every heading: on a sheet with two copies the page before leaves the dashed
    // grey pen of the cutting line behind.
    painter.setPen(Qt::black);
    qreal size = 18;
    painter.setFont(printFont(size, true));
    // Steps down a point at a time from 18 and stops at 11, fitting or not, which is why the width
    // is measured once more below.
    while (size > 11 && QFontMetricsF(painter.font()).horizontalAdvance(text) > page.width())
        painter.setFont(printFont(--size, true));
    const QFontMetricsF metrics(painter.font());
    const bool oneLine = metrics.horizontalAdvance(text) <= page.width();
    QString shownText = text;
    // Two lines break between the heading's parts ("... · 6-sinf" / "1-krossvord"), never inside "1-krossvord".
    for (qsizetype at = text.lastIndexOf(QStringLiteral(" · ")); !oneLine && at > 0;
         at = text.lastIndexOf(QStringLiteral(" · "), at - 1)) {
        // Separators are tried from the right, so the first that fits leaves as much as possible
        // on the upper line. If none fits, the text stays whole and TextWordWrap breaks it at
        // spaces.
        if (metrics.horizontalAdvance(text.left(at)) <= page.width()) {
            // The separator is three characters long, a space, the dot and a space; the line break
            // takes its place.
            shownText = text.left(at) + QLatin1Char('\n') + text.mid(at + 3);
            break;
        }
    }
    // One line of up to 18 points needs 22, two lines of 11 need 26. Either way the topic gets the
    // rest of the 40-point band, at least 14 points for its 12-point type.
    const qreal topicTop = oneLine ? 22 : 26;
    painter.drawText(QRectF(0, 0, page.width(), topic.isEmpty() ? TitleBand : topicTop),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shownText);
    if (topic.isEmpty())
        return;
    painter.setFont(printFont(12));
    // Cut with an ellipsis, unlike the heading: a second line would run into the name and date
    // fields.
    const QString line = QFontMetricsF(painter.font()).elidedText(topic, Qt::ElideRight, page.width());
    painter.drawText(QRectF(0, topicTop, page.width(), TitleBand - topicTop), Qt::AlignLeft | Qt::AlignTop, line);
}

QString wordBankText(const StageDraft& stage)
{
    QStringList words;
    for (const WordRow& row : stage.rows)
        if (!row.word.empty())
            words << shown(row.word);
    // Sorted after conversion, as the comparison works on the Unicode text. The order then no
    // longer follows the board's rows.
    std::sort(words.begin(), words.end(), uzbekAlphabetLess);
    return words.join(QStringLiteral(",   "));
}

void paintStagePage(QPainter& painter, const QSizeF& page, const StageDraft& stage, const SetTitle& title, int index,
                    const PrintOptions& options)
{
    paintHeading(painter, page, titleText(title, QStringLiteral("%1-krossvord").arg(index + 1)), options.topic);

    painter.setFont(printFont(11));
    const QString fields[] = {QStringLiteral("Ism, familiya:"), QStringLiteral("Sinf:"), QStringLiteral("Sana:")};
    // The shares add up to the whole width: 0.55 + 0.2 + 0.25 = 1.
    const qreal widths[] = {page.width() * 0.55, page.width() * 0.2, page.width() * 0.25};
    qreal x = 0;
    const qreal baseline = TitleBand + 14;
    for (int i = 0; i < 3; ++i) {
        painter.drawText(QPointF(x, baseline), fields[i]);
        // The writing line begins 4 points after its label and ends 12 before the next column, so
        // neighbouring fields stay apart.
        const qreal start = x + QFontMetricsF(painter.font()).horizontalAdvance(fields[i]) + 4;
        painter.drawLine(QPointF(start, baseline + 2), QPointF(x + widths[i] - 12, baseline + 2));
        x += widths[i];
    }

    const qreal cell = options.largeBoard ? WorksheetLargeCellPoints : WorksheetCellPoints;
    const QRectF board = worksheetBoardRect(page, cell);
    paintStageBoard(painter, stage, board.topLeft(), cell, false);
    // From here y moves down by what each part used. It means a baseline where drawText is given a
    // point, but a top edge where paintWrapped is called.
    qreal y = board.bottom() + 28;

    painter.setPen(Qt::black);
    if (!options.instructions.isEmpty()) {
        painter.setFont(printFont(12, true));
        // y is meant as a baseline here, so the 12-point text starts 12 higher; the height used
        // and a gap of 8 then move y on.
        y += paintWrapped(painter, options.instructions, QPointF(0, y - 12), page.width()) + 8;
    }
    painter.setFont(printFont(13, true));
    painter.drawText(QPointF(0, y), QStringLiteral("Savollar"));
    y += 10;
    painter.setFont(printFont(12));
    for (const WordRow& row : stage.rows)
        y += paintWrapped(painter, shown(row.clue), QPointF(0, y), page.width()) + 6;
    if (!options.wordBank)
        return;
    y += 18;
    painter.setFont(printFont(13, true));
    painter.drawText(QPointF(0, y), QStringLiteral("So'zlar banki"));
    y += 10;
    painter.setFont(printFont(12));
    const QRectF bank(0, y, page.width(), 0);
    // Measured 6 points inside the frame on the left, right and top. The frame below adds 12 to
    // the height, 6 above the words and 6 below.
    const QRectF used = painter.boundingRect(bank.adjusted(6, 6, -6, 1000), Qt::TextWordWrap, wordBankText(stage));
    // Leaves the rectangle a bare frame, whatever brush drawing the board left set.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, y, page.width(), used.height() + 12));
    painter.drawText(used, Qt::TextWordWrap, wordBankText(stage));
}

void paintKeyPage(QPainter& painter, const QSizeF& page, const SetDraft& draft, const SetTitle& title,
                  const PrintOptions& options)
{
    paintHeading(painter, page, titleText(title, QStringLiteral("javoblar (o'qituvchi uchun)")), options.topic);
    qreal y = TitleBand;

    // Small enough for all crosswords on one page: each takes 20 for its title, 7 rows of 22 and a
    // gap of 18, 192 in all. Starting at 40, three of them end at 616, where the saying begins.
    const qreal cell = 22;
    for (int stage = 0; stage < StageCount; ++stage) {
        const StageDraft& stageDraft = draft.stages[static_cast<std::size_t>(stage)];
        painter.setFont(printFont(12, true));
        painter.drawText(QPointF(0, y + 12), QStringLiteral("%1-krossvord").arg(stage + 1));
        y += 20;
        paintStageBoard(painter, stageDraft, QPointF(0, y), cell, true);
        painter.setPen(Qt::black);
        painter.setFont(printFont(11));
        // ColCount includes column 0 with the row numbers, so this lies 24 points right of the
        // whole board.
        const qreal listLeft = ColCount * cell + 24;
        // Each answer stands beside its row of the board, its baseline at 0.7 of the cell's
        // height.
        for (int row = 0; row < RowCount; ++row)
            painter.drawText(QPointF(listLeft, y + row * cell + cell * 0.7),
                             QStringLiteral("%1. %2").arg(row + 1).arg(shown(stageDraft.rows[static_cast<std::size_t>(row)].word)));
        y += RowCount * cell + 18;
    }

    painter.setFont(printFont(12, true));
    painter.drawText(QPointF(0, y + 12), QStringLiteral("Hikmat"));
    y += 20;
    painter.setFont(printFont(12));
    for (const std::string& line : draft.saying)
        y += paintWrapped(painter, shown(line), QPointF(0, y), page.width()) + 2;
}

} // namespace

// Centred across the page, with its top fixed by the two bands whatever the cell size.
// paintStagePage places the board by this same rectangle, so anyone asking for it gets the place
// actually drawn.
QRectF worksheetBoardRect(const QSizeF& printable, qreal cell)
{
    const QSizeF size(ColCount * cell, RowCount * cell);
    return QRectF(QPointF((printable.width() - size.width()) / 2, TitleBand + FieldsBand), size);
}

// 0 when neither part is chosen, which the functions below treat as nothing to print.
int worksheetPageCount(const PrintOptions& options)
{
    return (options.worksheets ? StageCount : 0) + (options.key ? 1 : 0);
}

QPageLayout worksheetPageLayout(const PrintOptions& options)
{
    return QPageLayout(QPageSize(QPageSize::A4), options.twoPerSheet ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(WorksheetMarginMm, WorksheetMarginMm, WorksheetMarginMm, WorksheetMarginMm),
                       QPageLayout::Millimeter);
}

void paintWorksheetPage(QPainter& painter, const QSizeF& printable, int page, const SetDraft& draft,
                        const SetTitle& title, const PrintOptions& options)
{
    // page counts from 0. With worksheets chosen, pages 0 to 2 are crosswords and page 3 the key;
    // without them, page 0 is already the key.
    const bool worksheet = options.worksheets && page < StageCount;
    const auto paintPage = [&](const QSizeF& area) {
        if (worksheet)
            paintStagePage(painter, area, draft.stages[static_cast<std::size_t>(page)], title, page, options);
        else
            paintKeyPage(painter, area, draft, title, options);
    };
    if (!options.twoPerSheet) {
        paintPage(printable);
        return;
    }
    // Each half of the landscape sheet is the portrait page made smaller (A5): two copies of a worksheet
    // with a dashed line to cut along, the key once.
    const QSizeF portrait = worksheetPageLayout({}).paintRect(QPageLayout::Point).size();
    // Two margins' width in points (25.4 mm to 72 points), so that each half keeps a margin of its
    // own at the cut.
    const qreal gutter = 2 * WorksheetMarginMm * 72 / 25.4;
    const qreal half = (printable.width() - gutter) / 2;
    // The smaller ratio, so that the page fits its half in both width and height.
    const qreal scale = std::min(half / portrait.width(), printable.height() / portrait.height());
    for (int copy = 0; copy < (worksheet ? 2 : 1); ++copy) {
        painter.save();
        // Moved before scaling, so the offset is in the sheet's points. With a width of 800 and a
        // gutter of 60 a half is 370, the second copy starts at 430 and the cutting line falls at
        // 400. restore undoes both; otherwise the second copy would be shrunk twice.
        painter.translate(copy * (half + gutter), 0);
        painter.scale(scale, scale);
        paintPage(portrait);
        painter.restore();
    }
    if (worksheet) {
        painter.setPen(QPen(Qt::gray, 0.5, Qt::DashLine));
        painter.drawLine(QPointF(half + gutter / 2, 0), QPointF(half + gutter / 2, printable.height()));
    }
}

// Takes paper, margins and resolution from the device, so the caller must have given it the layout
// that fits options. False if nothing is chosen or the device cannot be painted on.
bool paintWorksheets(QPagedPaintDevice& device, const SetDraft& draft, const SetTitle& title, const PrintOptions& options)
{
    const int pages = worksheetPageCount(options);
    if (pages == 0)
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Drawn in points from the printable area's top-left corner, whatever the device's resolution.
    const qreal scale = device.logicalDpiX() / 72.0;
    const QRectF paintable = device.pageLayout().paintRect(QPageLayout::Point);
    painter.scale(scale, scale);
    for (int page = 0; page < pages; ++page) {
        // The device starts with a page in place; a new one before the first would leave an empty
        // sheet.
        if (page > 0)
            device.newPage();
        paintWorksheetPage(painter, paintable.size(), page, draft, title, options);
    }
    return painter.end();
}

bool writeWorksheetPdf(const QString& fileName, const SetDraft& draft, const SetTitle& title,
                       const PrintOptions& options, QString& problem)
{
    problem.clear();
    // paintWorksheets would refuse this as well, but its plain false would be reported as a file
    // that could not be written.
    if (worksheetPageCount(options) == 0) {
        problem = QStringLiteral("Chop etish uchun na varaqlar, na javoblar tanlangan");
        return false;
    }
    QPdfWriter writer(fileName);
    // Layout and resolution must be set before painting, because paintWorksheets reads both from
    // the writer.
    writer.setPageLayout(worksheetPageLayout(options));
    writer.setResolution(600);
    writer.setTitle(titleText(title));
    writer.setCreator(QStringLiteral("krossword-print"));
    if (!paintWorksheets(writer, draft, title, options)) {
        problem = QStringLiteral("PDF faylini yozib bo'lmadi: %1").arg(fileName);
        return false;
    }
    return true;
}

} // namespace krossword
