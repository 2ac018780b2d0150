// The sound player's policy, against a device that writes down what it is asked: each cue cuts off the one
// sounding, a newer request replaces one still waiting, a cue while no sound server answers is silent and
// the next one tries again, and a device held up for good does not hold up the end of the program.
#include "platform/SoundPlayer.h"

#include <QStringList>
#include <QtTest>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// Shared by the test and the player's thread, which may outlive the player.
struct Journal {
    std::mutex mutex;
    std::condition_variable opened;
    QStringList calls;
    int failedConnects = 0; // how many connects fail before the server answers
    QString holdAt;         // a file whose play waits until the gate opens
    bool gateOpen = true;

    void write(const QString& call)
    {
        std::lock_guard lock(mutex);
        calls << call;
    }
    QStringList read()
    {
        std::lock_guard lock(mutex);
        return calls;
    }
    void openGate()
    {
        std::lock_guard lock(mutex);
        gateOpen = true;
        opened.notify_all();
    }
};

class RecordingDevice : public SoundDevice {
public:
    explicit RecordingDevice(std::shared_ptr<Journal> journal) : m_journal(std::move(journal)) {}

    bool connect() override
    {
        std::lock_guard lock(m_journal->mutex);
        const bool reached = m_journal->failedConnects == 0;
        if (!reached)
            --m_journal->failedConnects;
        m_journal->calls << (reached ? QStringLiteral("connect") : QStringLiteral("no server"));
        return reached;
    }
    void cut() override { m_journal->write(QStringLiteral("cut")); }
    void play(const std::string& path) override
    {
        const QString file = QString::fromStdString(path);
        std::unique_lock lock(m_journal->mutex);
        m_journal->calls << QStringLiteral("play ") + file;
        if (file == m_journal->holdAt)
            m_journal->opened.wait(lock, [&] { return m_journal->gateOpen; });
    }

private:
    std::shared_ptr<Journal> m_journal;
};

SoundPlayer::MakeDevice recording(const std::shared_ptr<Journal>& journal)
{
    return [journal] { return std::make_unique<RecordingDevice>(journal); };
}

} // namespace

class TestSoundPlayer : public QObject {
    Q_OBJECT

private slots:
    void eachCueCutsTheOneSounding()
    {
        const auto journal = std::make_shared<Journal>();
        SoundPlayer player(recording(journal));
        player.request("boshl.wav");
        QTRY_COMPARE(journal->read().size(), 3);
        player.request("Xato.wav");
        QTRY_COMPARE(journal->read(),
            QStringList({"connect", "cut", "play boshl.wav", "cut", "play Xato.wav"}));
    }

    void aNewerRequestReplacesOneWaiting()
    {
        const auto journal = std::make_shared<Journal>();
        journal->holdAt = "boshl.wav";
        journal->gateOpen = false;
        SoundPlayer player(recording(journal));
        player.request("boshl.wav");
        QTRY_COMPARE(journal->read().size(), 3);
        player.request("Xato.wav");
        player.request("olqish.wav");
        journal->openGate();
        QTRY_COMPARE(journal->read(),
            QStringList({"connect", "cut", "play boshl.wav", "cut", "play olqish.wav"}));
        // Nothing more comes of the replaced request.
        QTest::qWait(50);
        QCOMPARE(journal->read().size(), 5);
    }

    void noServerIsSilenceAndTheNextCueTriesAgain()
    {
        const auto journal = std::make_shared<Journal>();
        journal->failedConnects = 2;
        SoundPlayer player(recording(journal));
        player.request("boshl.wav");
        QTRY_COMPARE(journal->read(), QStringList({"no server"}));
        player.request("Xato.wav");
        QTRY_COMPARE(journal->read(), QStringList({"no server", "no server"}));
        player.request("olqish.wav");
        QTRY_COMPARE(journal->read(), QStringList({"no server", "no server", "connect", "cut", "play olqish.wav"}));
        // Once connected the player does not ask again: the device reconnects by itself.
        player.request("galaba.WAV");
        QTRY_COMPARE(journal->read().size(), 7);
        QCOMPARE(journal->read().mid(5), QStringList({"cut", "play galaba.WAV"}));
    }

    void aDeviceHeldUpForGoodIsLeftBehind()
    {
        const auto journal = std::make_shared<Journal>();
        journal->holdAt = "boshl.wav";
        journal->gateOpen = false;
        {
            SoundPlayer player(recording(journal), std::chrono::milliseconds(20));
            player.request("boshl.wav");
            QTRY_COMPARE(journal->read().size(), 3);
        }
        // The player is gone while its device still waits; let the thread left behind finish.
        QCOMPARE(journal->read().last(), QStringLiteral("play boshl.wav"));
        journal->openGate();
    }
};

QTEST_GUILESS_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
