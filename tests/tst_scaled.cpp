// The windows at the run's scale factors and below 1 too: the menu's credits panel keeps its text inside its
// box at the layout's places, the board grid keeps every line, and Qt's own widgets (the error box, the
// scroll bars of a menu made smaller) look as they do at 1, scaled.
#include "screens/crossword/Unit1.h"
#include "screens/menu/Unit2.h"
#include "toolkit/DeviceScale.h"
#include "toolkit/ErrorReport.h"
#include "toolkit/GlyphButton.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemColors.h"
#include "toolkit/TextBox.h"

#include "Recorders.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <QtTest>

#include <cmath>

namespace {

// The run's scale factor, set while no window exists, as the game sets it at start-up; 1 again afterwards.
class RunScale {
public:
    explicit RunScale(double factor) { QHighDpiScaling::setGlobalFactor(factor); }
    ~RunScale() { QHighDpiScaling::setGlobalFactor(1.0); }
    RunScale(const RunScale&) = delete;
    RunScale& operator=(const RunScale&) = delete;
};

void addFactorRows()
{
    QTest::addColumn<double>("factor");
    for (double factor : {0.93, 0.75, 1.0, 1.25, 2.0})
        QTest::newRow(qPrintable(QString::number(factor))) << factor;
}

// A layout rectangle as the device pixels it covers.
QRect onDevice(const QRect& layout, double factor)
{
    const QPoint topLeft(int(std::floor(layout.left() * factor)), int(std::floor(layout.top() * factor)));
    const QPoint end(int(std::ceil((layout.right() + 1) * factor)), int(std::ceil((layout.bottom() + 1) * factor)));
    return QRect(topLeft, end - QPoint(1, 1));
}

// Maroon letters and their antialiased edges on teal.
bool isInk(QRgb pixel)
{
    return qRed(pixel) > qGreen(pixel) + 40 && qRed(pixel) > qBlue(pixel) + 40;
}

QRect inkBounds(const QImage& image, const QRect& area)
{
    QRect bounds;
    const QRect within = area & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (isInk(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// How many pixels of about this colour (8 levels either way) a run of pixels from one point to another
// (a row or a column) holds.
int countOf(const QImage& image, QPoint from, QPoint to, const QColor& colour)
{
    const auto near = [&colour](const QColor& seen) {
        return std::abs(seen.red() - colour.red()) <= 8 && std::abs(seen.green() - colour.green()) <= 8
            && std::abs(seen.blue() - colour.blue()) <= 8;
    };
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    int count = 0;
    for (QPoint at = from;; at += step) {
        count += near(image.pixelColor(at));
        if (at == to)
            return count;
    }
}

// What a window shows on the screen. The offscreen platform's window grab ignores ratios above 1, where Qt's
// painter scales by itself and a full repaint shows the same.
QImage shownPixels(QWidget& window, double factor)
{
    return factor <= 1.0 ? window.screen()->grabWindow(window.winId()).toImage() : window.grab().toImage();
}

// The mean difference of two pictures of one window, per colour channel (0 .. 255), the second scaled to the
// first's size: a window at another factor against the same window at 1.
double meanDifference(const QImage& seen, const QImage& designed)
{
    const QImage a = seen.convertToFormat(QImage::Format_RGB32);
    const QImage b = designed.scaled(seen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// Whether a button's box (device pixels) shows a frame halfway along each of its four sides: a pixel among the
// three outermost darker than the lightest of the four inside them. A button drawn whole.
bool framedOnFourSides(const QImage& image, const QRect& box)
{
    const auto framedAt = [&image](QPoint edge, QPoint inward) {
        int frame = 255;
        int face = 0;
        for (int i = 0; i < 7; ++i) {
            const QPoint at = edge + inward * i;
            if (!image.rect().contains(at))
                continue;
            const int grey = qGray(image.pixel(at));
            if (i < 3)
                frame = std::min(frame, grey);
            else
                face = std::max(face, grey);
        }
        return frame + 16 < face;
    };
    const QPoint middle = box.center();
    return framedAt({box.left(), middle.y()}, {1, 0}) && framedAt({box.right(), middle.y()}, {-1, 0})
        && framedAt({middle.x(), box.top()}, {0, 1}) && framedAt({middle.x(), box.bottom()}, {0, -1});
}

// The error box as the one report shows it for a missing set, photographed on the screen.
struct ShownErrorBox {
    QImage image;
    QRect text;   // the message's box, layout pixels
    QRect button; // the OK button's box, layout pixels
    ShownErrorBox()
    {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (QTest::qWaitForWindowExposed(box)) {
                QTest::qWait(50);
                image = shownPixels(*box, box->devicePixelRatioF());
                const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                text = QRect(label->mapTo(box, QPoint()), label->size());
                const QAbstractButton* ok = box->button(QMessageBox::Ok);
                button = QRect(ok->mapTo(box, QPoint()), ok->size());
            }
            box->accept();
        });
        // One line at every factor: the box is laid out alike at all of them.
        ErrorReport::report(QStringLiteral("Cannot open file \"savollar/1/5/krs1.txt\"."));
    }
};

// Dark letters on the box's light grey.
QRect darkInkBounds(const QImage& image, const QRect& area)
{
    QRect bounds;
    const QRect within = area & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qGray(image.pixel(x, y)) < 110)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The menu with its frame dragged smaller and its contents scrolled, as the screen shows it, and where its
// scroll bars stand (layout pixels).
struct ResizedMenu {
    QImage image;
    std::array<QRect, 2> bars;
    explicit ResizedMenu(double factor)
    {
        TForm2 menu;
        menu.show();
        if (!QTest::qWaitForWindowExposed(&menu))
            return;
        menu.resize(640, 400);
        auto* scroll = menu.findChild<QScrollArea*>();
        QCoreApplication::processEvents();
        // A step at a time, as the wheel scrolls: each step moves the pixels already shown.
        for (int step = 0; step < 6; ++step) {
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->value() + 11);
            scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->value() + 37);
            QCoreApplication::processEvents();
        }
        const std::array<QScrollBar*, 2> shownBars{scroll->verticalScrollBar(), scroll->horizontalScrollBar()};
        for (std::size_t i = 0; i < bars.size(); ++i) {
            if (!shownBars[i]->isVisible())
                return;
            bars[i] = QRect(shownBars[i]->mapTo(&menu, QPoint()), shownBars[i]->size());
        }
        QTest::qWait(20);
        image = shownPixels(menu, factor);
    }
};

// How much ink a caption puts on the screen, per layout pixel: the darkness of its letters' pixels, summed.
double captionInk(const QImage& image, const QRect& box, double factor)
{
    double ink = 0;
    const QRect within = box & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (const int grey = qGray(image.pixel(x, y)); grey < 160)
                ink += 255 - grey;
    return ink / (factor * factor);
}

// A button's caption box on its window, layout pixels: right of the glyph (the picture it was made from),
// clear of the frame.
QRect captionBox(const GlyphButton& button, const QString& glyphPicture)
{
    const int textWidth = button.fontMetrics().horizontalAdvance(button.text());
    const int glyphWidth = QImage(glyphPicture).width() + GlyphButton::GlyphSpacing;
    const int left = (button.width() - glyphWidth - textWidth) / 2 + glyphWidth;
    return QRect(button.mapTo(button.window(), QPoint(left, 4)), QSize(textWidth, button.height() - 8));
}

// The crossword screen's two buttons, shown at the run's factor: whether each is framed on every side, and the
// ink of each caption.
struct ShownButtons {
    std::array<bool, 2> framed{};
    std::array<double, 2> ink{};
    explicit ShownButtons(double factor)
    {
        const Recorders recorded;
        TForm1 crossword;
        crossword.show();
        if (!QTest::qWaitForWindowExposed(&crossword))
            return;
        const QImage image = shownPixels(crossword, factor);
        const std::array<GlyphButton*, 2> buttons{crossword.BitBtn1, crossword.BitBtn2};
        const std::array<QString, 2> glyphs{QStringLiteral(":/pictures/door.bmp"), QStringLiteral(":/pictures/tick.bmp")};
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            framed[i] = framedOnFourSides(image, onDevice(buttons[i]->geometry(), factor));
            ink[i] = captionInk(image, onDevice(captionBox(*buttons[i], glyphs[i]), factor), factor);
        }
    }
};

// The credits panel shown on a menu screen at the run's factor, and its picture in device pixels.
struct ShownCredits {
    Recorders recorded;
    TForm2 menu;
    QImage image;
    ShownCredits()
    {
        menu.Label11MouseMove();
        image = menu.surface()->grab().toImage();
    }
    // The text box's place on the menu's surface, in layout pixels.
    QRect box() const { return QRect(menu.Memo1->mapTo(menu.surface(), QPoint()), menu.Memo1->size()); }
};

} // namespace

class TestScaled : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(FIXTURES_DIR "/play"));
        // As the game's start-up has it.
        scaleQtWidgetsToDevice();
    }

    void errorBoxIsWhole_data() { addFactorRows(); }
    void errorBoxIsWhole()
    {
        QFETCH(double, factor);
        QImage designed;
        QRect designedInk;
        {
            const ShownErrorBox atOne;
            QVERIFY(!atOne.image.isNull());
            designed = atOne.image;
            designedInk = darkInkBounds(atOne.image, atOne.text);
            QVERIFY(designedInk.width() > 150);
        }
        RunScale scale(factor);
        const ShownErrorBox shown;
        QVERIFY(!shown.image.isNull());

        // The message whole, where the designed one lies, scaled: painted at full size it ran past the box's
        // right and bottom edges and was cut there.
        const QRect ink = darkInkBounds(shown.image, onDevice(shown.text, factor));
        const auto near = [factor](int seen, int layout) { return std::abs(seen - layout * factor) <= 3; };
        QVERIFY2(near(ink.right(), designedInk.right()) && near(ink.bottom(), designedInk.bottom())
                     && near(ink.left(), designedInk.left()) && near(ink.top(), designedInk.top()),
                 qPrintable(QStringLiteral("letters at %1,%2 - %3,%4, designed %5,%6 - %7,%8")
                                .arg(ink.left()).arg(ink.top()).arg(ink.right()).arg(ink.bottom())
                                .arg(designedInk.left()).arg(designedInk.top())
                                .arg(designedInk.right()).arg(designedInk.bottom())));
        // The OK button whole, with its frame on every side.
        QVERIFY(framedOnFourSides(shown.image, onDevice(shown.button, factor)));
        // And the whole box as at 1.
        const double difference = meanDifference(shown.image, designed);
        QVERIFY2(difference < 6.0, qPrintable(QString::number(difference)));
    }

    void buttonsWholeAndAsDark_data()
    {
        addFactorRows();
        // A 1366 x 768 screen at 120 dots per inch: the crossword fits at 1.21.
        QTest::newRow("1.21") << 1.21;
    }
    void buttonsWholeAndAsDark()
    {
        QFETCH(double, factor);
        const ShownButtons designed(1.0);
        RunScale scale(factor);
        const ShownButtons shown(factor);
        for (std::size_t i = 0; i < shown.framed.size(); ++i) {
            QVERIFY2(shown.framed[i], i == 0 ? "Chiqish" : "Ok");
            // The letters as dark as at 1, for their size: without hinting, a small bold caption greys.
            const double ratio = shown.ink[i] / designed.ink[i];
            QVERIFY2(ratio > 0.85 && ratio < 1.15, qPrintable(QStringLiteral("%1: %2 of the ink at 1")
                                                                  .arg(i == 0 ? "Chiqish" : "Ok")
                                                                  .arg(ratio)));
        }
    }

    void resizedMenuScrollsWhole_data() { addFactorRows(); }
    void resizedMenuScrollsWhole()
    {
        QFETCH(double, factor);
        const Recorders recorded;
        const ResizedMenu designed(1.0);
        QVERIFY(!designed.image.isNull());
        RunScale scale(factor);
        const ResizedMenu shown(factor);
        QVERIFY(!shown.image.isNull());
        QCOMPARE(shown.image.size(), (QSizeF(640, 400) * factor).toSize());
        // The scrolled picture as at 1, and the scroll bars where they stand: painted at full size they fell
        // outside the window, and their places kept what the scrolls left there.
        const double difference = meanDifference(shown.image, designed.image);
        QVERIFY2(difference < 6.0, qPrintable(QString::number(difference)));
        for (std::size_t i = 0; i < shown.bars.size(); ++i) {
            QCOMPARE(shown.bars[i], designed.bars[i]);
            // Inside the bar's edges, which blend with what lies beside them.
            const double bar = meanDifference(shown.image.copy(onDevice(shown.bars[i], factor).adjusted(1, 1, -1, -1)),
                                              designed.image.copy(shown.bars[i].adjusted(1, 1, -1, -1)));
            QVERIFY2(bar < 8.0, qPrintable(QStringLiteral("%1 scroll bar: %2").arg(i == 0 ? "vertical" : "horizontal")
                                                 .arg(bar)));
        }
    }

    void creditsTextScalesWithTheScreen_data() { addFactorRows(); }
    void creditsTextScalesWithTheScreen()
    {
        QFETCH(double, factor);
        QRect designed;
        {
            ShownCredits atOne;
            // Only the box's own pixels are searched for letters: the portrait to its right has brown in it.
            designed = inkBounds(atOne.image, atOne.box());
            QVERIFY(designed.height() > 150); // several lines of letters
        }
        RunScale scale(factor);
        ShownCredits credits;
        QVERIFY(std::abs(credits.image.devicePixelRatio() - factor) < 0.001);
        const QRect box = onDevice(credits.box(), factor);
        QCOMPARE(credits.image.size(), (QSizeF(TForm2::ClientSize) * factor).toSize());

        // The letters lie where the designed letters lie, scaled: drawn at full size they came out shifted right
        // and down and cut off by the box.
        const QRect ink = inkBounds(credits.image, box.adjusted(1, 1, -1, -1));
        const auto near = [factor](int seen, int layout) {
            return std::abs(seen - layout * factor) <= 2 + 0.02 * layout * factor;
        };
        QVERIFY2(near(ink.left(), designed.left()) && near(ink.top(), designed.top())
                     && near(ink.right(), designed.right()) && near(ink.bottom(), designed.bottom()),
                 qPrintable(QStringLiteral("letters at %1,%2 - %3,%4, designed %5,%6 - %7,%8")
                                .arg(ink.left()).arg(ink.top()).arg(ink.right()).arg(ink.bottom())
                                .arg(designed.left()).arg(designed.top()).arg(designed.right()).arg(designed.bottom())));

        // The grey frame on all four sides, the teal just inside it.
        const QColor frame(185, 185, 185);
        const QPoint middle = box.center();
        QVERIFY(countOf(credits.image, {box.left(), middle.y()}, {box.left() + 2, middle.y()}, frame) > 0);
        QVERIFY(countOf(credits.image, {box.right() - 2, middle.y()}, {box.right(), middle.y()}, frame) > 0);
        QVERIFY(countOf(credits.image, {middle.x(), box.top()}, {middle.x(), box.top() + 2}, frame) > 0);
        QVERIFY(countOf(credits.image, {middle.x(), box.bottom() - 2}, {middle.x(), box.bottom()}, frame) > 0);
        QCOMPARE(credits.image.pixelColor(box.left() + 3, box.bottom() - 3), QColor(0, 128, 128));
    }

    void gridKeepsEveryLine_data() { addFactorRows(); }
    void gridKeepsEveryLine()
    {
        QFETCH(double, factor);
        RunScale scale(factor);
        // The board's place on the crossword screen, repainted cell by cell as a set is loaded: each cell's
        // repaint reaches the device pixels of the lines around it. No letters, so no letter's edge passes for
        // a line.
        QWidget window;
        window.resize(330, 360);
        StringGrid grid(10, 7, 1, &window);
        grid.setGeometry(5, 123, 313, 225);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        grid.allCellsChanged();
        for (int row = 0; row < grid.rowCount(); ++row)
            for (int col = 0; col < grid.colCount(); ++col)
                grid.cellChanged(col, row);
        QCoreApplication::processEvents();
        // What the screen shows after those repaints; the offscreen platform's window grab ignores ratios above
        // 1, where Qt's painter scales by itself and a full repaint shows the same.
        const QImage image = factor <= 1.0 ? window.screen()->grabWindow(window.winId()).toImage()
                                           : window.grab().toImage();
        QCOMPARE(image.size(), (QSizeF(window.size()) * factor).toSize());

        const auto centre = [&](int col, int row) {
            const QPointF layout = grid.mapTo(&window, grid.cellRect(col, row).center());
            return QPoint(int(std::lround(layout.x() * factor)), int(std::lround(layout.y() * factor)));
        };
        for (int row = 0; row < grid.rowCount(); ++row)
            for (int col = 0; col + 1 < grid.colCount(); ++col) {
                const QColor line = col == 0 ? QColor(Qt::black) : SystemColors::Silver;
                QVERIFY2(countOf(image, centre(col, row), centre(col + 1, row), line) > 0,
                         qPrintable(QStringLiteral("no line right of cell %1, %2").arg(col).arg(row)));
            }
        for (int row = 0; row + 1 < grid.rowCount(); ++row)
            for (int col = 0; col < grid.colCount(); ++col) {
                const QColor line = col == 0 ? QColor(Qt::black) : SystemColors::Silver;
                QVERIFY2(countOf(image, centre(col, row), centre(col, row + 1), line) > 0,
                         qPrintable(QStringLiteral("no line below cell %1, %2").arg(col).arg(row)));
            }
    }
};

QTEST_MAIN(TestScaled)
#include "tst_scaled.moc"
