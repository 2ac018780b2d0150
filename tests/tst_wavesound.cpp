// Wave playback: requests reach a recorder as given, and files that cannot be played never fail,
// block or stop the event loop (nothing here can listen to the output itself).
#include "toolkit/WaveSound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <numbers>

namespace {

// A mono 16-bit PCM clip: a short tone, so a real output has something to play.
QByteArray toneWave(int sampleRate, int sampleCount)
{
    QByteArray samples;
    for (int i = 0; i < sampleCount; ++i) {
        const auto value = qint16(8000 * std::sin(2 * std::numbers::pi * 440 * i / sampleRate));
        char bytes[2];
        qToLittleEndian(value, bytes);
        samples.append(bytes, 2);
    }
    QByteArray wave;
    auto u32 = [&](quint32 v) {
        char bytes[4];
        qToLittleEndian(v, bytes);
        wave.append(bytes, 4);
    };
    auto u16 = [&](quint16 v) {
        char bytes[2];
        qToLittleEndian(v, bytes);
        wave.append(bytes, 2);
    };
    wave.append("RIFF");
    u32(36 + samples.size());
    wave.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // channels
    u32(sampleRate);
    u32(sampleRate * 2); // bytes a second
    u16(2); // bytes a frame
    u16(16); // bits a sample
    wave.append("data");
    u32(samples.size());
    return wave + samples;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// True when a zero-delay timer posted now gets its turn within the wait, i.e. the loop was not held up.
bool eventLoopRuns(int waitMs = 200)
{
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    QTest::qWait(waitMs);
    return fired;
}

} // namespace

class TestWaveSound : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recorderGetsThePathAsGiven_data();
    void recorderGetsThePathAsGiven();
    void unplayableFileGivesNoFailure_data();
    void unplayableFileGivesNoFailure();
    void validCuePlaysAndRestarts();

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
};

void TestWaveSound::init()
{
    QVERIFY(m_dir.isValid());
    m_previousDir = QDir::currentPath();
    // Cue paths are relative to the working directory, as the game's are.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    QVERIFY(QDir().mkpath(QStringLiteral("sound/folder.wav")));
    writeFile(QStringLiteral("sound/empty.wav"), {});
    writeFile(QStringLiteral("sound/garbage.wav"), QByteArray("RIFF\x10\0\0\0WAVEjunk", 16) + QByteArray(500, '\xA5'));
    const QByteArray tone = toneWave(22050, 2205);
    writeFile(QStringLiteral("sound/tone.wav"), tone);
    writeFile(QStringLiteral("sound/cut-short.wav"), tone.left(tone.size() / 2));
    writeFile(QStringLiteral("sound/header-only.wav"), tone.left(44));
}

void TestWaveSound::cleanup()
{
    WaveSound::setRecorder({});
    QDir::setCurrent(m_previousDir);
}

void TestWaveSound::recorderGetsThePathAsGiven_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("error cue") << QStringLiteral("sound/Xato.wav");
    QTest::newRow("upper-case extension") << QStringLiteral("sound/galaba.WAV");
    QTest::newRow("backslashes") << QStringLiteral("sound\\boshl.wav");
    QTest::newRow("existing file") << QStringLiteral("sound/tone.wav");
}

void TestWaveSound::recorderGetsThePathAsGiven()
{
    QFETCH(QString, path);
    QStringList played;
    WaveSound::setRecorder([&](const QString& relativePath) { played << relativePath; });

    WaveSound::play(path);

    QCOMPARE(played, QStringList{path});
}

void TestWaveSound::unplayableFileGivesNoFailure_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing file") << QStringLiteral("sound/Xato.wav");
    QTest::newRow("missing folder") << QStringLiteral("nosound/Xato.wav");
    QTest::newRow("folder") << QStringLiteral("sound/folder.wav");
    QTest::newRow("zero bytes") << QStringLiteral("sound/empty.wav");
    QTest::newRow("garbage") << QStringLiteral("sound/garbage.wav");
    // Without a guard these stall Qt's loader, and the program then hangs on exit.
    QTest::newRow("cut short") << QStringLiteral("sound/cut-short.wav");
    QTest::newRow("header only") << QStringLiteral("sound/header-only.wav");
}

void TestWaveSound::unplayableFileGivesNoFailure()
{
    QFETCH(QString, path);

    WaveSound::play(path);
    QVERIFY(eventLoopRuns());
    // Asked again once the first attempt has settled: the failure is remembered, not fatal.
    WaveSound::play(path);
    QVERIFY(eventLoopRuns(50));
}

void TestWaveSound::validCuePlaysAndRestarts()
{
    // A second request cuts off the first; a failing one cuts off a good one, and the other way round.
    WaveSound::play(QStringLiteral("sound/tone.wav"));
    WaveSound::play(QStringLiteral("sound/tone.wav"));
    QVERIFY(eventLoopRuns());
    WaveSound::play(QStringLiteral("sound/tone.wav"));
    WaveSound::play(QStringLiteral("sound/garbage.wav"));
    WaveSound::play(QStringLiteral("sound/tone.wav"));
    QVERIFY(eventLoopRuns());
}

QTEST_MAIN(TestWaveSound)
#include "tst_wavesound.moc"
