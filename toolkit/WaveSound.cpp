// One sound at a time: each cue file gets its own QSoundEffect on first play and keeps it for the run;
// the alert is the sound theme's bell through libcanberra, or a tone compiled into the program.
// The player lives on a thread of its own: connecting to the sound server takes tens of milliseconds,
// which the start cue would otherwise add to the menu's start-up.
#include "toolkit/WaveSound.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <canberra.h>

#include <cstring>
#include <optional>
#include <utility>

namespace WaveSound {

namespace {

// Every bell is played under this one id, so a single cancel cuts off the one still ringing.
constexpr uint32_t bellId = 1;
const char* const alertToneUrl = "qrc:/sound/alert.wav";
// Far beyond any cue's loading time; only a clip the loader has stalled on takes longer.
constexpr int loadingLimitMs = 2000;

Recorder& recorder()
{
    static Recorder current;
    return current;
}

// Qt's sample loader waits for ever on a file that ends before its data chunk does (an empty file
// included), and while it waits no QSoundEffect can be destroyed. Such files get the alert at once.
bool holdsWholeDataChunk(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    char riff[12];
    if (file.read(riff, 12) != 12 || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;
    bool formatSeen = false;
    qint64 chunkAt = 12;
    char chunk[8];
    while (file.seek(chunkAt) && file.read(chunk, 8) == 8) {
        const qint64 length = qFromLittleEndian<quint32>(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0)
            formatSeen = true;
        else if (std::memcmp(chunk, "data", 4) == 0)
            return formatSeen && chunkAt + 8 + length <= size;
        chunkAt += 8 + length + (length & 1);
    }
    return false;
}

class Player : public QObject {
public:
    ~Player() override
    {
        if (m_canberra)
            ca_context_destroy(m_canberra);
    }

    // On the player's thread; path is absolute.
    void play(const QString& path)
    {
        // Without an output QSoundEffect pretends to play for ever; there is nothing to hear anyway.
        if (!m_silent)
            m_silent = QMediaDevices::audioOutputs().isEmpty();
        if (*m_silent)
            return;
        stop();
        // Checked here so that a missing or cut-short cue never reaches the loader.
        if (!QFileInfo(path).isFile() || !holdsWholeDataChunk(path)) {
            alert();
            return;
        }
        start(effect(path, QUrl::fromLocalFile(path)));
    }

private:
    void stop()
    {
        m_pending = nullptr;
        if (m_current) {
            m_current->stop();
            m_current = nullptr;
        }
        if (m_canberra)
            ca_context_cancel(m_canberra, bellId);
    }

    QSoundEffect* effect(const QString& key, const QUrl& source)
    {
        QSoundEffect*& slot = m_effects[key];
        if (!slot) {
            // Never destroyed: an effect whose clip the loader stalls on would hang in its destructor.
            slot = new QSoundEffect;
            QSoundEffect* created = slot;
            connect(created, &QSoundEffect::statusChanged, this, [this, created] { loaded(created); });
            created->setSource(source);
        }
        return slot;
    }

    // A cue still loading is started by loaded() unless another request has come in meanwhile.
    void start(QSoundEffect* effect)
    {
        switch (effect->status()) {
        case QSoundEffect::Ready:
            m_current = effect;
            effect->play();
            break;
        case QSoundEffect::Error:
            failed(effect);
            break;
        case QSoundEffect::Null:
        case QSoundEffect::Loading:
            m_current = effect;
            m_pending = effect;
            QTimer::singleShot(loadingLimitMs, this, [this, effect] {
                if (effect == m_pending && effect->status() == QSoundEffect::Loading) {
                    m_pending = nullptr;
                    m_current = nullptr;
                    failed(effect);
                }
            });
            break;
        }
    }

    void loaded(QSoundEffect* effect)
    {
        if (effect != m_pending)
            return;
        if (effect->status() == QSoundEffect::Ready) {
            m_pending = nullptr;
            effect->play();
        } else if (effect->status() == QSoundEffect::Error) {
            m_pending = nullptr;
            m_current = nullptr;
            failed(effect);
        }
    }

    void failed(QSoundEffect* effect)
    {
        // The built-in tone failing as well leaves nothing else to play.
        if (effect != m_alertTone)
            alert();
    }

    void alert()
    {
        if (ringBell())
            return;
        if (!m_alertTone)
            m_alertTone = effect(QString::fromLatin1(alertToneUrl), QUrl(QString::fromLatin1(alertToneUrl)));
        start(m_alertTone);
    }

    // The desktop's own alert: the sound theme's "bell" event. False when there is no theme or server.
    bool ringBell()
    {
        if (m_canberraFailed)
            return false;
        if (!m_canberra) {
            if (ca_context_create(&m_canberra) != CA_SUCCESS) {
                m_canberra = nullptr;
                m_canberraFailed = true;
                return false;
            }
            ca_context_change_props(m_canberra, CA_PROP_APPLICATION_NAME, "Krossword", nullptr);
        }
        return ca_context_play(m_canberra, bellId, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                   "Krossword alert", nullptr)
            == CA_SUCCESS;
    }

    std::optional<bool> m_silent;
    QHash<QString, QSoundEffect*> m_effects;
    QSoundEffect* m_alertTone = nullptr;
    QSoundEffect* m_current = nullptr;
    QSoundEffect* m_pending = nullptr;
    ca_context* m_canberra = nullptr;
    bool m_canberraFailed = false;
};

// The player's thread, made on first use; it ends with the application, and the player (with its canberra
// connection) goes with it. Requests are queued to it, so they are played in the order they were made.
class PlayerThread : public QObject {
public:
    explicit PlayerThread(QObject* application) : QObject(application), m_player(new Player)
    {
        m_thread.setObjectName(QStringLiteral("WaveSound"));
        m_player->moveToThread(&m_thread);
        connect(&m_thread, &QThread::finished, m_player, &QObject::deleteLater);
        m_thread.start();
    }

    ~PlayerThread() override
    {
        m_thread.quit();
        m_thread.wait();
    }

    void play(const QString& path)
    {
        QMetaObject::invokeMethod(m_player, [player = m_player, path] { player->play(path); }, Qt::QueuedConnection);
    }

private:
    QThread m_thread;
    Player* m_player;
};

QPointer<PlayerThread>& playerInstance()
{
    static QPointer<PlayerThread> instance;
    return instance;
}

// Ended among the application's first clean-ups: a thread still living when the application object has
// torn down its own thread data cannot release its own.
void endPlayerThread()
{
    delete playerInstance().data();
}

PlayerThread* playerThread()
{
    QPointer<PlayerThread>& instance = playerInstance();
    if (!instance) {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return nullptr;
        instance = new PlayerThread(QCoreApplication::instance());
        qAddPostRoutine(endPlayerThread);
    }
    return instance;
}

} // namespace

void play(const QString& relativePath)
{
    if (recorder()) {
        recorder()(relativePath);
        return;
    }
    // Resolved here, against the working directory the request was made in.
    if (PlayerThread* current = playerThread())
        current->play(QDir::current().absoluteFilePath(relativePath));
}

void setRecorder(Recorder newRecorder)
{
    recorder() = std::move(newRecorder);
}

} // namespace WaveSound
