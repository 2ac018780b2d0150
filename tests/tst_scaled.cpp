// The controls the program draws itself, at the run's scale factors and below 1 too: the menu's credits
// panel keeps its text inside its box at the layout's places, and the board grid keeps every line.
#include "menu/Unit2.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemColors.h"
#include "toolkit/TextBox.h"

#include "Recorders.h"

#include <QScreen>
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
