// The small controls the screens are built from, checked by what they paint and the signals they give.
#include "toolkit/Accessibility.h"
#include "text/Fonts.h"
#include "toolkit/CaptionButton.h"
#include "toolkit/GlyphButton.h"
#include "toolkit/HiddenWindow.h"
#include "toolkit/Label.h"
#include "toolkit/Picture.h"
#include "toolkit/Shape.h"
#include "toolkit/TextBox.h"

#include "HeldKey.h"
#include "TestFiles.h"

#include <QApplication>
#include <QBackingStore>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHideEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {
// Magenta stands for "nothing was painted here": no text, picture, fill or outline in these tests
// uses it, so a pixel equal to it is bare parent. A new test colour has to stay clear of it, or
// the checks for uncovered background stop telling the two apart.
const QColor ParentColour(255, 0, 255);

// One probe of a grab: the pixel at a point, or the parent's colour there when the colour is invalid.
struct Probe {
    // Counted from the picture's own top-left corner, not the window's; pictureFits adds the
    // picture's position before it reads the grab.
    QPoint at;
    QColor colour;
};
using Probes = QList<Probe>;
} // namespace
// The macro specialises a Qt template, so it has to stand at global scope: the unnamed namespace
// is closed before it and opened again after. With Probe declared, QList<Probe> can be a test
// column without a declaration of its own.
Q_DECLARE_METATYPE(Probe)
Q_DECLARE_METATYPE(Picture::Fit)

namespace {

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white;
// alpha is left out. It serves to tell which of several colours a blended pixel lies closest to,
// where a fixed tolerance would not say.
int distance(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// The tolerance holds for each channel by itself, not for their sum: with 24, a pixel that is 20
// off in red, green and blue passes, although distance() gives 60 for it.
bool near(const QColor& a, const QColor& b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// The bounding box of the pixels that pass the test.
QRect extent(const QImage& image, const std::function<bool(const QColor&)>& matches)
{
    // Starts as a null rectangle, and uniting that with a first matching pixel gives a box of 1 x
    // 1. When nothing matches it stays null, so callers ask isEmpty() to tell "not drawn" from
    // "drawn somewhere". Pixels between the outermost matches need not match themselves.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (matches(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A parent that paints a plain colour where its children leave the background uncovered.
std::unique_ptr<QWidget> colouredParent(const QSize& size)
{
    // In these tests the children are local variables declared after the parent, so they are
    // destroyed first and take themselves off its child list. Declared the other way round, the
    // parent would delete an object that lives on the stack.
    auto parent = std::make_unique<QWidget>();
    QPalette colours = parent->palette();
    colours.setColor(QPalette::Window, ParentColour);
    parent->setPalette(colours);
    parent->setAutoFillBackground(true);
    parent->resize(size);
    return parent;
}

// A 32-bit BI_RGB bitmap as paint programs write it: bottom-up rows, the fourth byte of each pixel zero.
QByteArray bmp32(const QImage& image)
{
    // Four bytes a pixel make each row a multiple of four bytes long, as the format demands, so no
    // padding is written. A glyph of 16 x 16 gives 1024 bytes.
    const quint32 pixels = quint32(image.width() * image.height() * 4);
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The file header of 14 bytes: the mark, the size of the whole file, a reserved zero and the
    // offset of the pixels. The offset is 54, which is 14 plus the 40 bytes of the next header;
    // for a 16 x 16 glyph the size comes to 1078. The casts matter, because QDataStream writes as
    // many bytes as the type has.
    out << quint8('B') << quint8('M') << quint32(54 + pixels) << quint32(0) << quint32(54);
    // The info header, which begins with its own length of 40. The positive height declares the
    // rows to run from the bottom up, the compression of 0 is BI_RGB, and the two zeros at the end
    // say that there is no palette. The resolution of 3780 pixels a metre is about 96 dots an
    // inch.
    out << quint32(40) << qint32(image.width()) << qint32(image.height()) << quint16(1) << quint16(32)
        << quint32(0) << pixels << qint32(3780) << qint32(3780) << quint32(0) << quint32(0);
    // The last row goes out first, to agree with the positive height in the header; written from
    // the top, the picture would load upside down.
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The format stores blue first and red third. A loader that took the fourth byte for
            // alpha would see each pixel as fully transparent, which is why the black-keyed glyph
            // is stored this way.
            out << quint8(qBlue(pixel)) << quint8(qGreen(pixel)) << quint8(qRed(pixel)) << quint8(0);
        }
    return file;
}
} // namespace

// Qt Test runs initTestCase first and then the private slots in the order they are declared,
// calling a test's _data slot before it for the rows. The tests share the picture files that
// initTestCase writes and afterwards just read them, so a test may be run alone. Widgets are made
// anew inside each test and do not carry over to the next row.
class TestControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void fontsResolveToInstalledTwins_data();
    void fontsResolveToInstalledTwins();

    void labelFitsCaptionAndKeepsLeftEdge_data();
    void labelFitsCaptionAndKeepsLeftEdge();
    void labelBackground_data();
    void labelBackground();
    void largeCaptionFollowsColourAndText();
    void captionButtonMouse_data();
    void captionButtonMouse();

    void pictureFits_data();
    void pictureFits();
    void pictureFollowsBoxResize();
    void pictureShownAgainAfterItsWindowHid();
    void hiddenWindowGivesItsPixelsBack();
    void pictureNaturalSize_data();
    void pictureNaturalSize();
    void pictureReportsMouseMoves();

    void shapePaintsEllipse_data();
    void shapePaintsEllipse();

    void glyphKeyColourIsTransparent_data();
    void glyphKeyColourIsTransparent();
    void glyphAndCaptionCentredAsGroup_data();
    void glyphAndCaptionCentredAsGroup();
    void buttonKeys_data();
    void buttonKeys();

    void textBoxScrolls_data();
    void textBoxScrolls();
    void textBoxReadsAsText();

private:
    // Gives a path whether or not the file is there. The rows for a missing picture rely on this:
    // initTestCase writes no missing.jpg.
    QString fixture(const QString& name) const { return m_dir.filePath(name); }

    // Removes the folder and the pictures in it when the test object is destroyed.
    QTemporaryDir m_dir;
};

// Quadrants of a 40 x 20 picture.
const QColor TopLeft(220, 0, 0), TopRight(0, 200, 0), BottomLeft(0, 0, 220), BottomRight(230, 230, 0);
// The glyph: a 16 x 16 key-coloured ring 4 pixels wide round a green square, with a key-coloured hole at (7, 7)
// and, at (8, 8), a pixel one step away from the key colour.
const QColor GlyphGreen(0, 200, 0);
// The side of the glyph in pixels. The tests also count on its inner layout: the green square runs
// from 4 to 11 both ways, so it is 8 x 8 and begins 4 pixels in from the glyph's corner. A change
// here needs those numbers changed too.
constexpr int GlyphSize = 16;

void TestControls::initTestCase()
{
    QVERIFY(m_dir.isValid());
    Accessibility::installFactories();

    QImage quadrants(40, 20, QImage::Format_RGB32);
    quadrants.fill(TopLeft);
    // The fill has already painted the top-left quadrant, so just the other three are set. The
    // borders lie at x = 20 and y = 10: (19, 9) is still TopLeft, while (20, 9), (19, 10) and (20,
    // 10) are the first pixels of the others.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            if (x >= 20 || y >= 10)
                quadrants.setPixelColor(x, y, y < 10 ? TopRight : x < 20 ? BottomLeft : BottomRight);
    QVERIFY(quadrants.save(fixture("quadrants.bmp")));
    // JPEG loses a little even at quality 100, and scaling blends colours, so the picture tests
    // compare quadrant colours with near() and a tolerance of 24 rather than for equality.
    QVERIFY(quadrants.save(fixture("quadrants.jpg"), "JPEG", 100));
    // The same picture stored at twice the size it is shown at.
    QVERIFY(quadrants.scaled(80, 40).save(fixture("quadrants@2x.jpg"), "JPEG", 100));

    // Draws one glyph for a given key colour. Both special pixels lie well inside the green
    // square, so its outer edge stays whole and extent() still finds a box of 8 x 8 for
    // GlyphGreen.
    const auto glyph = [](const QColor& key, const QColor& nearKey) {
        QImage image(GlyphSize, GlyphSize, QImage::Format_RGB32);
        image.fill(key);
        for (int y = 4; y < 12; ++y)
            for (int x = 4; x < 12; ++x)
                image.setPixelColor(x, y, GlyphGreen);
        image.setPixelColor(7, 7, key);
        // One step from the key in one or all channels, this pixel must be painted as it is. It
        // catches a button that drops colours merely similar to the key.
        image.setPixelColor(8, 8, nearKey);
        return image;
    };
    QVERIFY(writeFile(fixture("black32.bmp"), bmp32(glyph(Qt::black, QColor(1, 1, 1)))));

    // A full 256-entry palette so that the file is written with 8 bits per pixel.
    QImage tick = glyph(QColor(252, 241, 18), QColor(252, 241, 19)).convertToFormat(QImage::Format_Indexed8);
    QList<QRgb> palette = tick.colorTable();
    // The glyph has three colours. The black entries are added at the end, so the indexes the
    // pixels already hold keep their meaning.
    palette.resize(256, qRgb(0, 0, 0));
    tick.setColorTable(palette);
    QVERIFY(tick.save(fixture("yellow8.bmp")));
    QFile written(fixture("yellow8.bmp"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Byte 28 is the low byte of the bits-per-pixel field: 14 bytes of file header and 14 into the
    // info header. Without this check the 8-bit glyph rows could pass on a file stored at another
    // depth.
    QCOMPARE(quint8(written.read(30).at(28)), quint8(8));
}

void TestControls::fontsResolveToInstalledTwins_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixelHeight");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("family");

    QTest::newRow("board font") << "Times New Roman" << 24 << true << true << "Liberation Serif";
    QTest::newRow("button font") << "Times New Roman" << 13 << true << false << "Liberation Serif";
    QTest::newRow("window default") << "MS Sans Serif" << 11 << false << false << "Liberation Sans";
    QTest::newRow("bubble font") << "MS Sans Serif" << 13 << false << false << "Liberation Sans";
}

// QFont gives back what was asked for, while QFontInfo tells what the system matched, so family,
// size, weight and slant are read from the latter. The test therefore needs the Liberation fonts
// to be installed where it runs.
void TestControls::fontsResolveToInstalledTwins()
{
    QFETCH(QString, face);
    QFETCH(int, pixelHeight);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, family);

    const QFont font = Fonts::font(face, pixelHeight, bold, italic);
    const QFontInfo resolved(font);
    QCOMPARE(resolved.family(), family);
    QCOMPARE(resolved.pixelSize(), pixelHeight);
    QCOMPARE(resolved.bold(), bold);
    QCOMPARE(resolved.italic(), italic);
    QCOMPARE(font.styleStrategy(), QFont::PreferAntialias);
}

void TestControls::labelFitsCaptionAndKeepsLeftEdge_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("grows") << "****" << "Bir so'z: yulduzlar osmonda porlaydi";
    QTest::newRow("shrinks") << QString(96, u' ') << "To'g'ri!";
    QTest::newRow("same length, other letters") << "iiii" << "WWWW";
    // An empty caption is expected to be as wide as a single space, so the box keeps a width and a
    // line's height instead of collapsing.
    QTest::newRow("to empty, one space wide") << "****" << "";
}

void TestControls::labelFitsCaptionAndKeepsLeftEdge()
{
    QFETCH(QString, first);
    QFETCH(QString, second);

    const QFont font = Fonts::font("Times New Roman", 19, true, true);
    const QFontMetrics metrics(font);
    QWidget parent;
    Label label(first, font, Qt::white, &parent);
    parent.show();
    // Moved before the caption changes: the box may grow or shrink to the right, but its top-left
    // corner has to stay at this point.
    label.move(328, 200);
    label.setCaption(second);
    QCOMPARE(label.text(), second);
    QCOMPARE(label.pos(), QPoint(328, 200));

    // The box is the caption's advance, plus the italic overhang of its last letter, by one line's height;
    // it is the box the label would have had with that caption from the start.
    const int advance = metrics.horizontalAdvance(second.isEmpty() ? QStringLiteral(" ") : second);
    QVERIFY2(label.width() >= advance && label.width() <= advance + metrics.height() / 4,
             qPrintable(QStringLiteral("%1 for an advance of %2").arg(label.width()).arg(advance)));
    // One pixel of slack covers a line height that is rounded up to whole pixels.
    QVERIFY(label.height() >= metrics.height() && label.height() <= metrics.height() + 1);
    const Label fresh(second, font, Qt::white, &parent);
    QCOMPARE(label.size(), fresh.size());
    // A label captioned while its window is hidden is measured when the window shows.
    QWidget hidden;
    Label waiting(first, font, Qt::white, &hidden);
    // The size is looked at after the window has shown and not before: until then the label may
    // still have the measure of its first caption.
    waiting.setCaption(second);
    hidden.show();
    QCOMPARE(waiting.size(), fresh.size());
}

void TestControls::labelBackground_data()
{
    QTest::addColumn<QColor>("opaque");
    QTest::addColumn<QColor>("textColour");

    QTest::newRow("transparent, white text") << QColor() << QColor(Qt::white);
    QTest::newRow("transparent, navy text") << QColor() << QColor(0, 0, 128);
    QTest::newRow("opaque white, black text") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("opaque teal, red text") << QColor(0, 128, 128) << QColor(255, 0, 0);
}

void TestControls::labelBackground()
{
    QFETCH(QColor, opaque);
    QFETCH(QColor, textColour);

    const auto parent = colouredParent({300, 80});
    // The wide gap between the two letters leaves the middle of the box free for the background
    // check, and at 40 pixels bold the stems are thick enough to have pixels of the pure font
    // colour. The grey given here is replaced below, so ink in textColour also proves that
    // setFontColor took effect.
    Label label("I        I", Fonts::font("Times New Roman", 40, true), Qt::gray, parent.get());
    label.move(10, 10);
    label.setFontColor(textColour);
    if (opaque.isValid())
        label.setOpaque(opaque);
    parent->show();

    const QImage grab = parent->grab().toImage();
    const QColor background = opaque.isValid() ? opaque : ParentColour;
    // Between the two letters, and in the box's corners, only the background shows.
    QCOMPARE(grab.pixelColor(label.geometry().center()), background);
    QCOMPARE(grab.pixelColor(label.geometry().topLeft()), background);
    QCOMPARE(grab.pixelColor(label.geometry().bottomRight()), background);
    // The stems of the letters are in the font colour, and nothing is drawn outside the box.
    const QRect ink = extent(grab, [&](const QColor& colour) { return colour == textColour; });
    QVERIFY(!ink.isEmpty());
    QVERIFY(label.geometry().contains(ink));
    // Ink across more than half the box means that both letters were found; a single stem at one
    // end would be far narrower.
    QVERIFY(ink.width() > label.width() / 2);
    // QRect::right() is the last column inside the box, so this pixel is the second one beyond it.
    QCOMPARE(grab.pixelColor(label.geometry().right() + 2, label.geometry().center().y()), ParentColour);
}

void TestControls::largeCaptionFollowsColourAndText()
{
    // A caption this large is drawn once and kept: a colour or caption set later must still show, and two
    // labels of one caption in different colours must each keep their own colour.
    const QColor navy(0, 0, 128), red(255, 0, 0);
    const auto parent = colouredParent({400, 200});
    const QFont font = Fonts::font("Times New Roman", 67, true);
    Label first("5-sinf", font, navy, parent.get());
    Label second("5-sinf", font, red, parent.get());
    second.move(0, 100);
    parent->show();
    // Grabs the parent afresh on each call, so every check sees the labels as they are at that
    // moment. The match is exact, which leaves out the blended pixels at the edges of the letters.
    auto ink = [&](const QColor& colour) {
        return extent(parent->grab().toImage(), [&](const QColor& pixel) { return pixel == colour; });
    };
    QVERIFY(first.geometry().contains(ink(navy)) && !ink(navy).isEmpty());
    QVERIFY(second.geometry().contains(ink(red)) && !ink(red).isEmpty());

    first.setFontColor(red);
    // The first label was the only navy one, so a single navy pixel left would mean that its old
    // drawing is still being shown.
    QVERIFY(ink(navy).isEmpty());
    QVERIFY(ink(red).intersects(first.geometry()) && ink(red).intersects(second.geometry()));

    const QImage five = parent->grab().toImage().copy(first.geometry());
    first.setCaption("7-sinf");
    QVERIFY(parent->grab().toImage().copy(first.geometry()) != five);
    second.setCaption("7-sinf");
    const QImage both = parent->grab().toImage();
    // Caption, font and colour are now the same, and so is the background, so the two boxes must
    // match pixel for pixel. A label still showing "5-sinf" or its former colour would differ.
    QCOMPARE(both.copy(second.geometry()), both.copy(first.geometry()));
}

void TestControls::captionButtonMouse_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<int>("clicks");

    QTest::newRow("move over") << "move" << true << 0;
    QTest::newRow("left click") << "left" << false << 1;
    QTest::newRow("right click") << "right" << false << 0;
    // Letting go outside takes the press back, as on an ordinary button. The move is still
    // reported, since it is sent to the label while the button is held.
    QTest::newRow("press inside, release outside") << "drag out" << true << 0;
}

void TestControls::captionButtonMouse()
{
    QFETCH(QString, action);
    QFETCH(bool, moved);
    QFETCH(int, clicks);

    const auto parent = colouredParent({400, 200});
    CaptionButton label("5-sinf", Fonts::font("Times New Roman", 67, true), QColor(0, 0, 128), Qt::red, "5-sinf",
                        parent.get());
    label.move(20, 20);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
    QSignalSpy movedSpy(&label, &CaptionButton::mouseMoved);
    QSignalSpy clickedSpy(&label, &CaptionButton::clicked);
    const QPoint inside = label.rect().center();
    const QPoint outside(label.width() + 40, inside.y());

    if (action == "move") {
        QTest::mouseMove(&label, inside);
    } else if (action == "left") {
        QTest::mouseClick(&label, Qt::LeftButton, {}, inside);
    } else if (action == "right") {
        QTest::mouseClick(&label, Qt::RightButton, {}, inside);
    } else {
        QTest::mousePress(&label, Qt::LeftButton, {}, inside);
        QTest::mouseMove(&label, outside);
        QTest::mouseRelease(&label, Qt::LeftButton, {}, outside);
    }
    // Just whether a move was reported is compared, not how many; the two plain clicks must report
    // none.
    QCOMPARE(movedSpy.isEmpty(), !moved);
    QCOMPARE(clickedSpy.count(), clicks);
}

void TestControls::pictureFits_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Picture::Fit>("fit");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<Probes>("probes");

    // A default QColor is invalid, the mark in a probe for "the parent shows here".
    const QColor parent;
    // From 40 x 20 to 80 x 60 the scale is 2 across and 3 down, so the quadrants meet at (40, 30).
    // The probes at (37, 27) and (42, 32) stand close to that point but clear of the pixels that
    // smooth scaling may blend.
    QTest::newRow("stretch fills the box, aspect lost")
        << "quadrants.bmp" << Picture::Fit::Stretch << QSize(80, 60)
        << Probes{{{1, 1}, TopLeft},     {{78, 1}, TopRight},    {{1, 58}, BottomLeft},
                  {{78, 58}, BottomRight}, {{37, 27}, TopLeft},   {{42, 32}, BottomRight}};
    QTest::newRow("stretch shrinks a jpeg")
        << "quadrants.jpg" << Picture::Fit::Stretch << QSize(24, 30)
        << Probes{{{2, 2}, TopLeft}, {{21, 2}, TopRight}, {{2, 27}, BottomLeft}, {{21, 27}, BottomRight}};
    // The smaller of the two scales wins: 80 / 40 = 2 against 60 / 20 = 3, which gives a picture
    // of 80 x 40. Row 38 is still picture and row 41 belongs to the parent.
    QTest::newRow("proportional, width limited")
        << "quadrants.bmp" << Picture::Fit::Proportional << QSize(80, 60)
        << Probes{{{1, 1}, TopLeft},      {{78, 1}, TopRight}, {{1, 38}, BottomLeft},
                  {{78, 38}, BottomRight}, {{40, 41}, parent}, {{78, 58}, parent}};
    // Here the height decides: 30 / 20 = 1.5 against 100 / 40 = 2.5, so the picture is 60 x 30 and
    // column 61 is already the parent's.
    QTest::newRow("proportional, height limited")
        << "quadrants.bmp" << Picture::Fit::Proportional << QSize(100, 30)
        << Probes{{{1, 1}, TopLeft}, {{58, 1}, TopRight}, {{58, 28}, BottomRight}, {{61, 15}, parent}, {{98, 28}, parent}};
    // The scale of 30 / 40 = 0.75 gives 30 x 15, placed at the top of the box and not in its
    // middle: row 12 is picture, row 16 is parent.
    QTest::newRow("proportional shrinks, anchored top-left")
        << "quadrants.jpg" << Picture::Fit::Proportional << QSize(30, 40)
        << Probes{{{2, 2}, TopLeft}, {{27, 2}, TopRight}, {{2, 12}, BottomLeft}, {{15, 16}, parent}, {{28, 38}, parent}};
    QTest::newRow("natural, clipped by a smaller box")
        << "quadrants.bmp" << Picture::Fit::Natural << QSize(30, 15)
        << Probes{{{1, 1}, TopLeft}, {{18, 3}, TopLeft}, {{22, 3}, TopRight}, {{18, 13}, BottomLeft}, {{28, 13}, BottomRight}};
    // Unscaled, the picture ends exactly at (39, 19), so the probes at (40, 5) and (5, 20) are the
    // first column and row outside it.
    QTest::newRow("natural in a larger box")
        << "quadrants.bmp" << Picture::Fit::Natural << QSize(60, 30)
        << Probes{{{0, 0}, TopLeft}, {{39, 19}, BottomRight}, {{40, 5}, parent}, {{5, 20}, parent}, {{59, 29}, parent}};
    // The file holds 80 x 40 pixels, but the @2x in its name halves the size it is shown at, so
    // the probes are those of a 40 x 20 picture.
    QTest::newRow("natural, stored at twice its size")
        << "quadrants@2x.jpg" << Picture::Fit::Natural << QSize(60, 30)
        << Probes{{{1, 1}, TopLeft},  {{38, 1}, TopRight}, {{1, 18}, BottomLeft}, {{38, 18}, BottomRight},
                  {{40, 5}, parent}, {{5, 20}, parent},  {{59, 29}, parent}};
    QTest::newRow("missing file leaves the box to the parent")
        << "missing.jpg" << Picture::Fit::Stretch << QSize(30, 30)
        << Probes{{{0, 0}, parent}, {{15, 15}, parent}, {{29, 29}, parent}};
}

void TestControls::pictureFits()
{
    QFETCH(QString, file);
    QFETCH(Picture::Fit, fit);
    QFETCH(QSize, box);
    QFETCH(Probes, probes);

    const auto parent = colouredParent(box + QSize(20, 20));
    Picture picture(fixture(file), fit, parent.get());
    picture.setGeometry(QRect(QPoint(10, 10), box));
    // Read back what the window shows, through the backing store that leaves opaque children to themselves.
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
    const QImage grab = parent->screen()->grabWindow(parent->winId()).toImage();
    // The probes are in widget coordinates and are read straight from the grab, which works while
    // one widget unit is one pixel. On a scaled screen the grab would be larger, and the test
    // stops here instead of reading wrong points.
    QCOMPARE(grab.size(), parent->size());

    for (const Probe& probe : probes) {
        const QPoint at = probe.at + picture.pos();
        const QColor actual = grab.pixelColor(at);
        if (probe.colour.isValid())
            QVERIFY2(near(actual, probe.colour, 24),
                     qPrintable(QStringLiteral("(%1, %2) is %3").arg(probe.at.x()).arg(probe.at.y()).arg(actual.name())));
        else
            QVERIFY2(actual == ParentColour,
                     qPrintable(QStringLiteral("(%1, %2) covers the parent with %3").arg(probe.at.x()).arg(probe.at.y()).arg(actual.name())));
    }
    // Outside its box the picture draws nothing.
    QCOMPARE(grab.pixelColor(picture.geometry().right() + 1, picture.geometry().bottom() + 1), ParentColour);
}

void TestControls::pictureFollowsBoxResize()
{
    // As the letter-blocks picture grows under the pointer: a proportional picture is decoded again for the new box.
    const auto parent = colouredParent({120, 80});
    Picture picture(fixture("quadrants.bmp"), Picture::Fit::Proportional, parent.get());
    // A box of 30 x 40 gives a picture of 30 x 15, so (28, 13) is in its last quadrant and (28,
    // 38) is below it.
    picture.setGeometry(0, 0, 30, 40);
    QVERIFY(near(parent->grab().toImage().pixelColor(28, 13), BottomRight, 24));
    QCOMPARE(parent->grab().toImage().pixelColor(28, 38), ParentColour);

    // Now the scale is 100 / 40 = 2.5 and the picture is 100 x 50 with its quadrants meeting at
    // (50, 25). The point (28, 38), bare parent a moment ago, has to show BottomLeft, and (50, 52)
    // lies just below the picture.
    picture.resize(100, 60);
    const QImage grown = parent->grab().toImage();
    QVERIFY(near(grown.pixelColor(97, 47), BottomRight, 24));
    QVERIFY(near(grown.pixelColor(28, 38), BottomLeft, 24));
    QCOMPARE(grown.pixelColor(50, 52), ParentColour);
}

void TestControls::pictureShownAgainAfterItsWindowHid()
{
    // A hidden window's picture lets its pixels go; shown again, it paints the same picture.
    const auto parent = colouredParent({60, 50});
    Picture picture(fixture("quadrants.jpg"), Picture::Fit::Stretch, parent.get());
    picture.setGeometry(5, 5, 50, 40);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
    const QImage before = parent->grab().toImage();
    // Makes sure that the first grab really holds the picture; otherwise two equally empty grabs
    // would pass the comparison at the end. The point is (45, 35) within the 50 x 40 box, well
    // inside the last quadrant.
    QVERIFY(near(before.pixelColor(50, 40), BottomRight, 24));

    parent->hide();
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
    QCOMPARE(parent->grab().toImage(), before);
}

void TestControls::hiddenWindowGivesItsPixelsBack()
{
    // A window that lets its backing store go when hidden, over a picture and a coloured margin.
    class Screen : public QWidget {
    protected:
        void hideEvent(QHideEvent* event) override
        {
            QWidget::hideEvent(event);
            releaseBackingStore(*this, *event);
        }
    };
    Screen window;
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, ParentColour);
    window.setPalette(colours);
    window.setAutoFillBackground(true);
    window.resize(90, 70);
    Picture picture(fixture("quadrants.jpg"), Picture::Fit::Stretch, &window);
    picture.setGeometry(10, 10, 60, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage before = window.screen()->grabWindow(window.winId()).toImage();
    QCOMPARE(before.size(), window.size());

    window.hide();
    // The window and its backing store object live on; what is given up is the pixels, by
    // shrinking the store to a single one.
    QCOMPARE(window.backingStore()->size(), QSize(1, 1));

    // Shown again, the store takes the window's size and every pixel is painted anew.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The screen may catch up a little after the window counts as exposed, so the grab is repeated
    // until it matches or the time runs out. The store's size is checked after that, once the
    // repaint is known to be done.
    QTRY_COMPARE(window.screen()->grabWindow(window.winId()).toImage(), before);
    QCOMPARE(window.backingStore()->size(), window.size());
}

void TestControls::pictureNaturalSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("natural");

    QTest::newRow("bmp") << "quadrants.bmp" << QSize(40, 20);
    QTest::newRow("jpeg") << "quadrants.jpg" << QSize(40, 20);
    QTest::newRow("stored at twice") << "quadrants@2x.jpg" << QSize(40, 20);
    QTest::newRow("32-bit glyph") << "black32.bmp" << QSize(GlyphSize, GlyphSize);
    // A picture that cannot be loaded reports an invalid size, -1 x -1, and not 0 x 0.
    QTest::newRow("missing") << "missing.jpg" << QSize();
}

void TestControls::pictureNaturalSize()
{
    QFETCH(QString, file);
    QFETCH(QSize, natural);

    // The box's own size has no bearing on the picture's.
    const Picture picture(fixture(file), Picture::Fit::Stretch, nullptr);
    QCOMPARE(picture.naturalSize(), natural);
}

void TestControls::pictureReportsMouseMoves()
{
    const auto parent = colouredParent({120, 80});
    Picture picture(fixture("quadrants.jpg"), Picture::Fit::Proportional, parent.get());
    picture.setGeometry(10, 10, 89, 49);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
    QSignalSpy moved(&picture, &Picture::mouseMoved);

    // No mouse button is held, and Qt hands such moves to a widget only when it has mouse tracking
    // on, so the two signals also show that the picture turns it on.
    QTest::mouseMove(&picture, {5, 5});
    QTest::mouseMove(&picture, {60, 30});
    QCOMPARE(moved.count(), 2);
}

void TestControls::shapePaintsEllipse_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("outline");

    QTest::newRow("feedback bubble") << QSize(337, 105) << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("small circle") << QSize(21, 21) << QColor(0, 128, 0) << QColor(0, 0, 255);
}

void TestControls::shapePaintsEllipse()
{
    QFETCH(QSize, box);
    QFETCH(QColor, fill);
    QFETCH(QColor, outline);

    const auto parent = colouredParent(box + QSize(20, 20));
    Shape shape(fill, outline, parent.get());
    shape.setGeometry(QRect(QPoint(10, 10), box));
    const QImage grab = parent->grab().toImage();
    const QRect r = shape.geometry();

    QCOMPARE(grab.pixelColor(r.center()), fill);
    // An ellipse leaves the corners of its box free, so the shape must not fill its background
    // there.
    for (const QPoint& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        QCOMPARE(grab.pixelColor(corner), ParentColour);
    // The outline touches the middle of each side from inside the box, and nothing lies beyond it.
    for (const QPoint& side : {QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y()),
                               QPoint(r.center().x(), r.top()), QPoint(r.center().x(), r.bottom())}) {
        const QColor edge = grab.pixelColor(side);
        // The outline may be antialiased, so the pixel at the side can be a blend. It is enough
        // that it lies nearer to the outline colour than to the fill or the parent.
        QVERIFY2(distance(edge, outline) < distance(edge, fill) && distance(edge, outline) < distance(edge, ParentColour),
                 qPrintable(edge.name()));
        // The vector from the centre to the side lies along one axis, so dividing it by its length
        // leaves a step of one pixel outwards: (-168, 0) / 168 is (-1, 0) for the left side of the
        // bubble. qMax keeps a box of one pixel from dividing by zero.
        QCOMPARE(grab.pixelColor(side + (side - r.center()) / qMax(1, (side - r.center()).manhattanLength())),
                 ParentColour);
    }
    // Two pixels in from the outline the inside is the fill colour.
    QCOMPARE(grab.pixelColor(r.left() + 2, r.center().y()), fill);
}

void TestControls::glyphKeyColourIsTransparent_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QColor>("key");
    QTest::addColumn<QColor>("nearKey");

    QTest::newRow("32-bit, black key") << "black32.bmp" << QColor(Qt::black) << QColor(1, 1, 1);
    QTest::newRow("8-bit palette, yellow key") << "yellow8.bmp" << QColor(252, 241, 18) << QColor(252, 241, 19);
}

void TestControls::glyphKeyColourIsTransparent()
{
    QFETCH(QString, file);
    QFETCH(QColor, key);
    QFETCH(QColor, nearKey);

    QWidget parent;
    GlyphButton button("Chiqish", fixture(file), Fonts::font("Times New Roman", 13, true), Qt::black, &parent);
    button.setGeometry(0, 0, 121, 65);

    // On the button, the keyed pixels show the button face: the colour of the same row beside the group. The
    // glyph is its 16 x 16 picture, centred in the button's height.
    const QImage grab = button.grab().toImage();
    const QRect green = extent(grab, [](const QColor& colour) { return colour == GlyphGreen; });
    QCOMPARE(green.size(), QSize(8, 8));
    // The green square begins 4 pixels in from the glyph's corner both ways, so stepping back by
    // that much finds where the button placed the glyph, although the corner itself is
    // transparent.
    const QPoint glyphOrigin = green.topLeft() - QPoint(4, 4);
    QCOMPARE(glyphOrigin.y(), (button.height() - GlyphSize) / 2);
    // Four points in the ring on different sides of the square, and the hole inside it. The hole
    // shows that the key is matched by colour wherever it occurs, not just cleared inwards from
    // the edge.
    for (const QPoint& keyed : {QPoint(0, 15), QPoint(15, 0), QPoint(2, 8), QPoint(3, 8), QPoint(7, 7)}) {
        const QPoint at = glyphOrigin + keyed;
        QVERIFY(!near(grab.pixelColor(at), key, 2));
        // Compared with a point in the same row, 3 pixels left of the glyph, because a button face
        // may be shaded from top to bottom and need not have one colour.
        QCOMPARE(grab.pixelColor(at), grab.pixelColor(glyphOrigin.x() - 3, at.y()));
    }
    QCOMPARE(grab.pixelColor(glyphOrigin + QPoint(8, 8)), nearKey);
}

void TestControls::glyphAndCaptionCentredAsGroup_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pixelHeight");
    QTest::addColumn<bool>("pressed");

    QTest::newRow("exit button") << "Chiqish" << QSize(121, 65) << 13 << false;
    QTest::newRow("exit button pressed") << "Chiqish" << QSize(121, 65) << 13 << true;
    QTest::newRow("ok button") << "Ok" << QSize(137, 73) << 21 << false;
    QTest::newRow("menu exit, odd width") << "Yakunlash" << QSize(138, 66) << 11 << false;
}

void TestControls::glyphAndCaptionCentredAsGroup()
{
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(int, pixelHeight);
    QFETCH(bool, pressed);

    const QColor textColour(0, 0, 255);
    const QFont font = Fonts::font("Times New Roman", pixelHeight, true);
    QWidget parent;
    GlyphButton button(caption, fixture("yellow8.bmp"), font, textColour, &parent);
    button.setGeometry(QRect(QPoint(0, 0), size));
    button.setDown(pressed);
    const QImage grab = button.grab().toImage();

    // A pressed button draws its glyph and caption one pixel further right and down. The shift is
    // taken out of both margins below, so the same check serves both states.
    const int shift = pressed ? 1 : 0;
    const int advance = QFontMetrics(font).horizontalAdvance(caption);
    const QRect green = extent(grab, [](const QColor& colour) { return colour == GlyphGreen; });
    QCOMPARE(green.size(), QSize(8, 8));
    const QPoint glyphOrigin = green.topLeft() - QPoint(4, 4);

    // Equal margins left of the glyph and right of the caption's advance, less the press shift.
    const int textLeft = glyphOrigin.x() + GlyphSize + GlyphButton::GlyphSpacing;
    const int leftMargin = glyphOrigin.x() - shift;
    const int rightMargin = size.width() - (textLeft + advance - shift);
    // One pixel of difference is allowed for an odd remainder: a group 101 wide in a button of 138
    // leaves 37, which splits into 18 and 19.
    QVERIFY2(qAbs(leftMargin - rightMargin) <= 1, qPrintable(QStringLiteral("%1 vs %2").arg(leftMargin).arg(rightMargin)));
    QCOMPARE(glyphOrigin.y(), (size.height() - GlyphSize) / 2 + shift);

    // The caption's ink starts after the glyph and its spacing, and is centred vertically.
    const QRect ink = extent(grab, [](const QColor& colour) {
        // Takes in strongly inked pixels as well as pure blue, since thin letters at 11 or 13
        // pixels are mostly blended. The glyph cannot be mistaken for ink: its green and its
        // near-key yellow both fail on the blue channel.
        return colour.blue() > 180 && colour.red() < 90 && colour.green() < 90;
    });
    QVERIFY(!ink.isEmpty());
    // A letter's ink need not begin exactly at its origin, so it may start one pixel before the
    // computed place or up to three after it.
    QVERIFY2(ink.left() >= textLeft - 1 && ink.left() <= textLeft + 3, qPrintable(QString::number(ink.left() - textLeft)));
    QVERIFY(ink.right() < textLeft + advance + 1);
    QVERIFY(ink.left() > glyphOrigin.x() + GlyphSize);
    QVERIFY2(qAbs(ink.center().y() - (size.height() / 2 + shift)) <= pixelHeight / 4 + 1,
             qPrintable(QString::number(ink.center().y())));
}

void TestControls::buttonKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("repeats"); // the window system's repeats of a key held down
    QTest::addColumn<Repeats>("marking");
    QTest::addColumn<int>("clicks");

    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << Repeats::Marked << 1;
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << 0 << Repeats::Marked << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << Repeats::Marked << 1;
    // Escape and letters are here to show that the button does not answer to just any key.
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << Repeats::Marked << 0;
    QTest::newRow("letter") << int(Qt::Key_A) << 0 << Repeats::Marked << 0;
    QTest::newRow("Return held") << int(Qt::Key_Return) << 5 << Repeats::Marked << 1;
    QTest::newRow("Enter on the keypad held") << int(Qt::Key_Enter) << 5 << Repeats::Marked << 1;
    QTest::newRow("Space held") << int(Qt::Key_Space) << 5 << Repeats::Marked << 1;
    QTest::newRow("Return held, repeats unmarked") << int(Qt::Key_Return) << 5 << Repeats::Unmarked << 1;
    QTest::newRow("Space held, repeats unmarked") << int(Qt::Key_Space) << 5 << Repeats::Unmarked << 1;
    QTest::newRow("Return held, repeats unmarked and untimed") << int(Qt::Key_Return) << 5 << Repeats::Untimed << 1;
    QTest::newRow("Space held, repeats unmarked and untimed") << int(Qt::Key_Space) << 5 << Repeats::Untimed << 1;
}

void TestControls::buttonKeys()
{
    QFETCH(int, key);
    QFETCH(int, repeats);
    QFETCH(Repeats, marking);
    QFETCH(int, clicks);

    QWidget window;
    window.resize(200, 100);
    GlyphButton button("Ok", fixture("yellow8.bmp"), Fonts::font("Times New Roman", 21, true), Qt::black, &window);
    button.setGeometry(10, 10, 137, 73);
    QCOMPARE(button.focusPolicy(), Qt::StrongFocus);
    // With autoDefault off, the Return rows do not rest on the way a QPushButton acts as a
    // dialog's default button.
    QVERIFY(!button.autoDefault());
    window.show();
    // A widget reports the keyboard focus only in the active window, so setFocus() and hasFocus()
    // below depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button.setFocus();
    QVERIFY(button.hasFocus());

    QSignalSpy clicked(&button, &QPushButton::clicked);
    holdKey(&button, key, repeats, QString(), marking);
    QCOMPARE(clicked.count(), clicks);

    // A caption button, the menu's grade, takes the same keys the same way.
    CaptionButton grade("5-sinf", Fonts::font("Times New Roman", 67, true), QColor(0, 0, 128), Qt::red,
                        "matematika, 5-sinf", &window);
    // A child made after its window was shown stays hidden until it is shown itself, and a hidden
    // widget cannot take the focus.
    grade.show();
    grade.setFocus();
    QVERIFY(grade.hasFocus());
    QSignalSpy gradeClicked(&grade, &CaptionButton::clicked);
    holdKey(&grade, key, repeats, QString(), marking);
    QCOMPARE(gradeClicked.count(), clicks);

    // Let go and pressed again a moment later, as a person presses twice: a second press on each.
    QTest::qWait(60);
    holdKey(&grade, key, 0, QString(), marking);
    // The spies are not cleared between the presses, so the count is the sum of both: 2 for a key
    // that clicks, still 0 for one that does not.
    QCOMPARE(gradeClicked.count(), 2 * clicks);
    button.setFocus();
    holdKey(&button, key, 0, QString(), marking);
    QCOMPARE(clicked.count(), 2 * clicks);
}

// Lines 1 to 30 in a box that shows about six: the keys and the wheel scroll it, within the text.
void TestControls::textBoxScrolls_data()
{
    QTest::addColumn<QStringList>("actions");
    // Text and not a number, because the distance to the end depends on the font and the box and
    // is worked out in the test.
    QTest::addColumn<QString>("scrolled"); // in lines of text, or "range" for the end of the text
    QTest::addColumn<int>("lines");

    QTest::newRow("Down") << QStringList{"Down"} << "1" << 30;
    QTest::newRow("Down twice, Up") << QStringList{"Down", "Down", "Up"} << "1" << 30;
    QTest::newRow("Up at the top") << QStringList{"Up"} << "0" << 30;
    QTest::newRow("End") << QStringList{"End"} << "range" << 30;
    QTest::newRow("End, Down stays") << QStringList{"End", "Down"} << "range" << 30;
    QTest::newRow("End, Home") << QStringList{"End", "Home"} << "0" << 30;
    QTest::newRow("PageDown, PageUp") << QStringList{"PageDown", "PageUp"} << "0" << 30;
    // One notch of a usual wheel is 120, and the test sets three lines a notch, hence 3.
    QTest::newRow("wheel down a notch") << QStringList{"wheel-120"} << "3" << 30;
    QTest::newRow("wheel up at the top") << QStringList{"wheel120"} << "0" << 30;
    QTest::newRow("short text: nothing to scroll") << QStringList{"Down", "End", "wheel-120"} << "0" << 2;
}

void TestControls::textBoxScrolls()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, scrolled);
    QFETCH(int, lines);

    // Fixes the desktop's setting, which could be another number of lines, so that the wheel rows
    // hold on every machine.
    QApplication::setWheelScrollLines(3);
    QWidget window;
    window.resize(300, 200);
    const QFont font = Fonts::font("Times New Roman", 21, true, true);
    QStringList text;
    for (int line = 1; line <= lines; ++line)
        text << QStringLiteral("line %1").arg(line);
    // A box as the test makes it, and what it shows without the focus frame.
    auto newBox = [&](const QStringList& shownLines) {
        // The window owns the box and deletes it at the end of the test. Boxes made later lie on
        // top of the earlier ones, which does no harm, as each is grabbed by itself.
        auto* made = new TextBox(font, QColor(128, 0, 0), QColor(0, 128, 128), &window);
        made->setGeometry(10, 10, 250, 150);
        made->setText(shownLines.join(u'\n'));
        made->show();
        return made;
    };
    auto shown = [](TextBox* shownBox) {
        // The scrolled box has had the focus and the one it is compared with may not, so its frame
        // would make equal texts look different.
        shownBox->clearFocus();
        return shownBox->grab().toImage();
    };
    TextBox& box = *newBox(text);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(box.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(box.text(), text.join(u'\n'));
    // Only a text longer than the box scrolls at all.
    const QImage top = shown(&box);
    QTest::keyClick(&box, Qt::Key_End);
    QCOMPARE(shown(&box) != top, lines > 6);
    QTest::keyClick(&box, Qt::Key_Home);
    QCOMPARE(shown(&box), top);
    // shown() has just taken the focus away, so it is given back before the keys of the row.
    box.setFocus();

    for (const QString& action : actions) {
        if (action.startsWith("wheel")) {
            // Cuts off the five letters of "wheel": "wheel-120" gives -120, which scrolls towards
            // the end of the text, and "wheel120" gives 120, towards its start.
            const int delta = action.mid(5).toInt();
            QWheelEvent wheel(QPointF(20, 20), box.mapToGlobal(QPointF(20, 20)), {}, QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&box, &wheel);
        } else {
            // A name that is not matched here counts as PageUp, so a row with a new key needs its
            // own case.
            QTest::keyClick(&box, action == "Down" ? Qt::Key_Down : action == "Up" ? Qt::Key_Up
                                  : action == "End" ? Qt::Key_End : action == "Home" ? Qt::Key_Home
                                  : action == "PageDown" ? Qt::Key_PageDown : Qt::Key_PageUp);
        }
    }
    // Scrolled by n lines, the box shows what a box of the text from line n + 1 on shows unscrolled; at the end,
    // what a box shows once Down, a line at a time, stops moving it.
    QImage expected;
    if (scrolled == "range") {
        TextBox* stepped = newBox(text);
        expected = shown(stepped);
        // previous starts as a null image, so at least one Down is pressed. The loop ends at the
        // first Down that leaves the image as it was, which finds the end of the text without
        // using the End key being tested.
        for (QImage previous; expected != previous; expected = shown(stepped)) {
            previous = expected;
            QTest::keyClick(stepped, Qt::Key_Down);
        }
    } else {
        expected = shown(newBox(text.mid(scrolled.toInt())));
    }
    QCOMPARE(shown(&box), expected);
}

// A screen reader reads the box's text, and meets it as text it cannot change; no name is made up for it.
void TestControls::textBoxReadsAsText()
{
    QWidget window;
    TextBox box(QFont(), Qt::black, Qt::white, &window);
    box.setText(QStringLiteral("first\nsecond"));
    // Qt keeps and frees this interface itself, so the test must not delete it.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::EditableText);
    // The role alone would announce a field to type in; this state is what tells the reader that
    // the text cannot be changed.
    QVERIFY(reader->state().readOnly);
    QVERIFY(reader->text(QAccessible::Name).isEmpty());
    QAccessibleTextInterface* text = reader->textInterface();
    QVERIFY(text);
    // The line break counts as one character: 5 for "first", 1 for the break and 6 for "second".
    QCOMPARE(text->characterCount(), 12);
    QCOMPARE(text->text(0, 12), QStringLiteral("first\nsecond"));
}

// Supplies main() with the application object that the widgets need. The class is declared in a
// .cpp file, so the moc output has to be included after it.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
