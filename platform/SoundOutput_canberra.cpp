// One sound at a time through libcanberra, which streams the file to the sound server (PulseAudio, or
// PipeWire's pulse server) and cuts a sound off by its id. The alert is the sound theme's bell, or the
// tone compiled into the program where the theme has none.
// Every canberra call is made on the player's thread (platform/SoundPlayer.h), started by the first request:
// the first call loads the audio backend and connects (25 to 105 ms here), and a sound server that has
// stopped answering holds any call for good. The library itself is opened there too, not linked: loading it
// and the sound server's libraries before main would hold up the program's start.
#include "platform/SoundOutput.h"

#include "platform/SoundPlayer.h"
#include "platform/WaveHeader.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <canberra.h>
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>

namespace SoundOutput {

namespace {

// Cues and alerts share this id, so that one cancel cuts off whichever is still sounding.
constexpr uint32_t soundId = 1;
const char* const alertToneResource = ":/sound/alert.wav";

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
    decltype(&ca_context_open) open = nullptr;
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
        || !lookUp(library, "ca_context_change_props", calls.changeProps) || !lookUp(library, "ca_context_open", calls.open)
        || !lookUp(library, "ca_context_cancel", calls.cancel) || !lookUp(library, "ca_context_play", calls.play))
        return std::nullopt;
    return calls;
}

// The canberra context, on the player's thread only. Once connected, canberra's backend reconnects by itself
// after the server goes away.
class CanberraDevice : public SoundDevice {
public:
    explicit CanberraDevice(const std::string& applicationName) : m_canberra(openCanberra())
    {
        if (!m_canberra || m_canberra->create(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            return;
        }
        m_canberra->changeProps(m_context, CA_PROP_APPLICATION_NAME, applicationName.c_str(), nullptr);
    }

    ~CanberraDevice() override
    {
        if (m_context)
            m_canberra->destroy(m_context);
        if (m_alertTone >= 0)
            close(m_alertTone);
    }

    CanberraDevice(const CanberraDevice&) = delete;
    CanberraDevice& operator=(const CanberraDevice&) = delete;

    bool connect() override { return m_context && m_canberra->open(m_context) == CA_SUCCESS; }

    void cut() override { m_canberra->cancel(m_context, soundId); }

    void play(const std::string& path) override
    {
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

} // namespace

void play(const QString& absolutePath)
{
    static SoundPlayer player([applicationName = QCoreApplication::applicationName().toStdString()] {
        return std::make_unique<CanberraDevice>(applicationName);
    });
    player.request(QFile::encodeName(absolutePath).toStdString());
}

} // namespace SoundOutput
