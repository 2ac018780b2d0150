// Windows-1252 bytes to screen text and typed characters back to bytes.
#include "text/CodePage.h"

#include <QTest>

#include <optional>
#include <string>

using OptionalByte = std::optional<unsigned char>;
// The test table keeps its values in QVariant, so the type has to be known to Qt's meta-type
// system before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(OptionalByte)

class TestCodePage : public QObject {
    Q_OBJECT
private slots:
    void toUnicode_data();
    void toUnicode();
    void fromTyped_data();
    void fromTyped();
    void letterFromTyped_data();
    void letterFromTyped();
    void everyDefinedByteRoundTrips();
};

void TestCodePage::toUnicode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("ascii with apostrophe") << QByteArray("o'qiysiz .") << QStringLiteral("o'qiysiz .");
    // The length 3 is given on both sides because the text starts with a NUL; without it both
    // strings would end before their first character and the row would test nothing.
    QTest::newRow("nul and controls kept") << QByteArray("\x00\x09\x7f", 3) << QString::fromUtf16(u"\u0000\u0009\u007f", 3);
    QTest::newRow("latin-1 letters") << QByteArray("\xe9\xfc\xd1\xff\xa0") << QStringLiteral("éüÑÿ\u00a0");
    QTest::newRow("euro, quotes, dashes")
        << QByteArray("\x80\x91\x92\x93\x94\x96\x97") << QStringLiteral("€‘’“”–—");
    QTest::newRow("letters of 0x80..0x9f")
        << QByteArray("\x8a\x8c\x8e\x9a\x9c\x9e\x9f\x83") << QStringLiteral("ŠŒŽšœžŸƒ");
    QTest::newRow("signs of 0x80..0x9f")
        << QByteArray("\x82\x84\x85\x86\x87\x88\x89\x8b\x95\x98\x99\x9b")
        << QStringLiteral("‚„…†‡ˆ‰‹•˜™›");
    // These five bytes have no character in Windows-1252. They become the code point of the same
    // number, 0x81 giving U+0081, so the text keeps one character for each byte.
    QTest::newRow("undefined bytes keep their C1 code points")
        << QByteArray("\x81\x8d\x8f\x90\x9d") << QString::fromUtf16(u"\u0081\u008d\u008f\u0090\u009d");
}

void TestCodePage::toUnicode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // The view is built from pointer and size, so a NUL inside the bytes does not cut the input
    // short.
    QCOMPARE(CodePage::toUnicode(std::string_view(bytes.constData(), size_t(bytes.size()))), text);
}

void TestCodePage::fromTyped_data()
{
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<OptionalByte>("byte");

    QTest::newRow("ascii letter") << QChar(u'k') << OptionalByte(0x6B);
    QTest::newRow("ascii apostrophe") << QChar(u'\'') << OptionalByte(0x27);
    QTest::newRow("backspace") << QChar(u'\b') << OptionalByte(0x08);
    QTest::newRow("latin-1 e acute") << QChar(u'é') << OptionalByte(0xE9);
    QTest::newRow("latin-1 y diaeresis") << QChar(u'ÿ') << OptionalByte(0xFF);
    QTest::newRow("no-break space") << QChar(u'\u00a0') << OptionalByte(0xA0);
    QTest::newRow("euro") << QChar(u'€') << OptionalByte(0x80);
    QTest::newRow("right single quote") << QChar(u'’') << OptionalByte(0x92);
    QTest::newRow("S caron") << QChar(u'Š') << OptionalByte(0x8A);
    QTest::newRow("Y diaeresis") << QChar(u'Ÿ') << OptionalByte(0x9F);
    // Several characters share the byte 0x27, so typing is not a strict inverse of toUnicode:
    // U+02BB goes in, but the byte is shown as a plain apostrophe.
    QTest::newRow("uzbek turned comma") << QChar(u'\u02bb') << OptionalByte(0x27);
    QTest::newRow("uzbek apostrophe") << QChar(u'\u02bc') << OptionalByte(0x27);
    QTest::newRow("cyrillic letter") << QChar(u'ж') << OptionalByte();
    // A character outside the basic plane arrives as two QChars, and each half is refused by
    // itself.
    QTest::newRow("emoji high surrogate") << QString::fromUtf16(u"😀").at(0) << OptionalByte();
    QTest::newRow("emoji low surrogate") << QString::fromUtf16(u"😀").at(1) << OptionalByte();
    // The way back is closed here: toUnicode turns 0x81 into U+0081, yet typing U+0081 gives no
    // byte. U+0080 is refused as well, because byte 0x80 belongs to the euro sign.
    QTest::newRow("C1 control of an undefined byte") << QChar(u'\u0081') << OptionalByte();
    QTest::newRow("C1 control of the euro byte") << QChar(u'\u0080') << OptionalByte();
    QTest::newRow("C1 control of the Y diaeresis byte") << QChar(u'\u009f') << OptionalByte();
}

void TestCodePage::fromTyped()
{
    QFETCH(QChar, typed);
    QFETCH(OptionalByte, byte);
    QCOMPARE(CodePage::fromTyped(typed), byte);
}

void TestCodePage::letterFromTyped_data()
{
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<OptionalByte>("byte");

    // This is where the two functions differ: fromTyped keeps U+2019 as 0x92, while
    // letterFromTyped turns both single quotes into the apostrophe 0x27. Double quotes keep their
    // own bytes.
    QTest::newRow("right single quote") << QChar(u'\u2019') << OptionalByte(0x27);
    QTest::newRow("left single quote") << QChar(u'\u2018') << OptionalByte(0x27);
    QTest::newRow("uzbek turned comma") << QChar(u'\u02bb') << OptionalByte(0x27);
    QTest::newRow("ascii letter") << QChar(u'k') << OptionalByte(0x6B);
    QTest::newRow("double quote keeps its byte") << QChar(u'\u201c') << OptionalByte(0x93);
    QTest::newRow("cyrillic letter") << QChar(u'ж') << OptionalByte();
}

void TestCodePage::letterFromTyped()
{
    QFETCH(QChar, typed);
    QFETCH(OptionalByte, byte);
    QCOMPARE(CodePage::letterFromTyped(typed), byte);
}

void TestCodePage::everyDefinedByteRoundTrips()
{
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end. With the five undefined bytes skipped, 251 values are tried.
    for (int value = 0; value < 256; ++value) {
        if (value == 0x81 || value == 0x8D || value == 0x8F || value == 0x90 || value == 0x9D)
            continue;
        const std::string byte(1, char(value));
        const QString text = CodePage::toUnicode(byte);
        // One byte must give exactly one character; this is checked first because at(0) needs a
        // character to read.
        QCOMPARE(text.size(), 1);
        QCOMPARE(CodePage::fromTyped(text.at(0)), OptionalByte(static_cast<unsigned char>(value)));
    }
}

// No application object is created, so the conversions must work without one.
QTEST_APPLESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
