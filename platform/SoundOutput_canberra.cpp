// One sound at a time through libcanberra, which streams the file to the sound server (PulseAudio, or
// PipeWire's pulse server) and cuts a sound off by its id. The alert is the sound theme's bell, or the
// tone compiled into the program where the theme has none.
// Every canberra call is made on a thread of the player's own, started by the first request: the first
// call loads the audio backend and connects (25 to 105 ms here), and a sound server that has stopped
// answering holds any call for good. The library itself is opened there too, not linked: loading it and
// the sound server's libraries before main would hold up the program's start. Requests wait in a one-place
// mailbox: a newer one replaces one not yet started, as it would cut that one off at once anyway.
#include "platform/SoundOutput.h"

#include "toolkit/WaveHeader.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <canberra.h>
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace SoundOutput {

namespace {

// Cues and alerts share this id, so that one cancel cuts off whichever is still sounding.
constexpr uint32_t soundId = 1;
const char* const alertToneResource = ":/sound/alert.wav";
// How long the end of the program waits for the player to let go of the sound server.
constexpr auto closingLimit = std::chrono::seconds(1);

bool isWholeWave(const std::string& path)
{
    QFile file(QFile::decodeName(path.c_str()));
    return file.open(QIODevice::ReadOnly) && WaveHeader::holdsWholeDataChunk(file);
}

// Errors that say the file, not the sound server, is at fault.
bool fileAtFault(int result)
{
    switch (result) {
    case CA_ERROR_NOTFOUND:
    case CA_ERROR_CORRUPT:
    case CA_ERROR_TOOBIG:
    case CA_ERROR_NOTSUPPORTED:
    case CA_ERROR_IO:
    case CA_ERROR_ACCESS:
        return true;
    default:
        return false;
    }
}

// The few canberra calls the player makes, looked up in the library opened at run time.
struct Canberra {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_cancel) cancel = nullptr;
    decltype(&ca_context_play) play = nullptr;
};

template <typename Function>
bool lookUp(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Opened once and never closed: the backend leaves threads and handlers behind it.
std::optional<Canberra> openCanberra()
{
    void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    Canberra calls;
    if (!lookUp(library, "ca_context_create", calls.create) || !lookUp(library, "ca_context_destroy", calls.destroy)
        || !lookUp(library, "ca_context_change_props", calls.changeProps)
        || !lookUp(library, "ca_context_cancel", calls.cancel) || !lookUp(library, "ca_context_play", calls.play))
        return std::nullopt;
    return calls;
}

// The canberra context, on the player's thread only. It is opened by the first play; while no sound
// server can be reached, each play makes one new attempt to connect, and once connected, canberra's
// backend reconnects by itself after the server goes away.
class Output {
public:
    explicit Output(const std::string& applicationName) : m_canberra(openCanberra())
    {
        if (!m_canberra || m_canberra->create(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            return;
        }
        m_canberra->changeProps(m_context, CA_PROP_APPLICATION_NAME, applicationName.c_str(), nullptr);
    }

    ~Output()
    {
        if (m_context)
            m_canberra->destroy(m_context);
        if (m_alertTone >= 0)
            close(m_alertTone);
    }

    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void play(const std::string& path)
    {
        if (!m_context)
            return;
        m_canberra->cancel(m_context, soundId);
        if (!isWholeWave(path)) {
            alert();
            return;
        }
        if (fileAtFault(playFile(path)))
            alert();
    }

private:
    // Played by name and never cached: the game writes nothing, not even the sound server's sample cache.
    int playFile(const std::string& path)
    {
        return m_canberra->play(m_context, soundId, CA_PROP_MEDIA_FILENAME, path.c_str(),
                                CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr);
    }

    void alert()
    {
        const std::string bell = themeBellPath();
        if (!bell.empty() && !fileAtFault(playFile(bell)))
            return;
        const std::string tone = alertTonePath();
        if (!tone.empty())
            playFile(tone);
    }

    // The sound theme's bell, found where canberra finds the "bell" event of the default theme: asked for by
    // its event name, canberra keeps a lookup cache file in the user's cache folder.
    static std::string themeBellPath()
    {
        for (const char* file : {"bell.oga", "bell.ogg", "bell.wav"}) {
            const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                         QStringLiteral("sounds/freedesktop/stereo/")
                                                             + QLatin1String(file));
            if (!found.isEmpty())
                return QFile::encodeName(found).toStdString();
        }
        return {};
    }

    // canberra plays files by name only: the built-in tone is copied once into an anonymous memory file.
    std::string alertTonePath()
    {
        if (m_alertTone < 0) {
            QFile resource(QString::fromLatin1(alertToneResource));
            if (!resource.open(QIODevice::ReadOnly))
                return {};
            const QByteArray bytes = resource.readAll();
            const int fd = memfd_create("alert.wav", MFD_CLOEXEC);
            if (fd < 0)
                return {};
            if (write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size()) {
                close(fd);
                return {};
            }
            m_alertTone = fd;
        }
        return "/proc/self/fd/" + std::to_string(m_alertTone);
    }

    std::optional<Canberra> m_canberra;
    ca_context* m_context = nullptr;
    int m_alertTone = -1;
};

// What the program's thread and the player's thread share; either may be the last to let go of it.
struct Mailbox {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> request;
    bool closing = false;
    bool closed = false;
};

void serve(const std::shared_ptr<Mailbox>& mailbox, const std::string& applicationName)
{
    {
        Output output(applicationName);
        for (;;) {
            std::string path;
            {
                std::unique_lock lock(mailbox->mutex);
                mailbox->changed.wait(lock, [&] { return mailbox->closing || mailbox->request; });
                if (mailbox->closing)
                    break;
                path = std::move(*mailbox->request);
                mailbox->request.reset();
            }
            output.play(path);
        }
    }
    std::lock_guard lock(mailbox->mutex);
    mailbox->closed = true;
    mailbox->changed.notify_all();
}

class Player {
public:
    Player() : m_mailbox(std::make_shared<Mailbox>())
    {
        m_thread = std::thread(serve, m_mailbox, QCoreApplication::applicationName().toStdString());
    }

    // At the end of the program: a player held up by a server that no longer answers is left behind.
    ~Player()
    {
        std::unique_lock lock(m_mailbox->mutex);
        m_mailbox->closing = true;
        m_mailbox->changed.notify_all();
        const bool closed = m_mailbox->changed.wait_for(lock, closingLimit, [&] { return m_mailbox->closed; });
        lock.unlock();
        if (closed)
            m_thread.join();
        else
            m_thread.detach();
    }

    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void request(std::string path)
    {
        std::lock_guard lock(m_mailbox->mutex);
        m_mailbox->request = std::move(path);
        m_mailbox->changed.notify_all();
    }

private:
    std::shared_ptr<Mailbox> m_mailbox;
    std::thread m_thread;
};

} // namespace

void play(const QString& absolutePath)
{
    static Player player;
    player.request(QFile::encodeName(absolutePath).toStdString());
}

} // namespace SoundOutput
