// The WAV structure check that decides between playing a cue and the alert. Playback itself is heard from
// outside, in tests/e2e/run_sound.py.
#include "platform/WaveHeader.h"

#include <QBuffer>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <numbers>

namespace {

// RIFF stores numbers lowest byte first, and the given length keeps zero bytes that would end a C
// string.
QByteArray u32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

QByteArray u16(quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 2);
}

// The size field counts the body without its pad byte: for "abc" it says 3, and the chunk takes 8
// + 3 + 1 = 12 bytes. The id must have four characters.
QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray bytes = QByteArray(id, 4) + u32(quint32(body.size())) + body;
    if (body.size() % 2)
        bytes.append('\0');
    return bytes;
}

// Mono 16-bit PCM at 22050 Hz.
QByteArray formatChunk()
{
    // 44100 is the bytes per second, 22050 samples of 2 bytes, and the 2 after it is the bytes per
    // sample.
    return chunk("fmt ", u16(1) + u16(1) + u32(22050) + u32(44100) + u16(2) + u16(16));
}

QByteArray toneSamples(int count)
{
    QByteArray samples;
    for (int i = 0; i < count; ++i)
        samples += u16(quint16(qint16(8000 * std::sin(2 * std::numbers::pi * 440 * i / 22050))));
    return samples;
}

QByteArray riff(const QByteArray& chunks)
{
    // The size leaves out the first 8 bytes, RIFF and the size itself, but counts the four of
    // WAVE.
    return "RIFF" + u32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

} // namespace

class TestWaveSound : public QObject {
    Q_OBJECT

private slots:
    void wholeDataChunk_data();
    void wholeDataChunk();
};

void TestWaveSound::wholeDataChunk_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("whole");

    const QByteArray samples = toneSamples(2205);
    const QByteArray tone = riff(formatChunk() + chunk("data", samples));
    // A chunk of odd length before the data: its pad byte must be stepped over to find the data chunk.
    const QByteArray padded = riff(formatChunk() + chunk("note", "abc") + chunk("data", samples));
    QByteArray unpadded = padded;
    // A reader that steps over the expected pad byte now lands one byte into the data header and
    // does not find its id.
    unpadded.remove(padded.indexOf("abc") + 3, 1);

    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("garbage") << QByteArray(600, '\xA5') << false;
    QTest::newRow("riff of another kind") << QByteArray(tone).replace(8, 4, "AVI ") << false;
    QTest::newRow("cut short") << tone.left(tone.size() / 2) << false;
    // 12 bytes of RIFF header and 24 of fmt chunk end at 36, so 40 keeps the id of the data chunk
    // but not its size. At 44 the header is complete but its 4410 bytes are missing.
    QTest::newRow("cut in a chunk header") << tone.left(40) << false;
    QTest::newRow("header only") << tone.left(44) << false;
    QTest::newRow("whole tone") << tone << true;
    QTest::newRow("empty data chunk") << riff(formatChunk() + chunk("data", {})) << true;
    QTest::newRow("odd-length chunk with its pad byte") << padded << true;
    QTest::newRow("odd-length chunk without its pad byte") << unpadded << false;
    QTest::newRow("no fmt chunk") << riff(chunk("data", samples)) << false;
    QTest::newRow("fmt after data") << riff(chunk("data", samples) + formatChunk()) << false;
    QTest::newRow("no data chunk") << riff(formatChunk() + chunk("note", samples)) << false;
}

void TestWaveSound::wholeDataChunk()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, whole);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));

    QCOMPARE(WaveHeader::holdsWholeDataChunk(buffer), whole);
}

QTEST_GUILESS_MAIN(TestWaveSound)
#include "tst_wavesound.moc"
