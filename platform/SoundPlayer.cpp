// The player's thread: it takes the newest request from the mailbox and hands it to the device.
#include "platform/SoundPlayer.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

// What the program's thread and the player's thread share; either may be the last to let go of it.
struct SoundPlayer::Mailbox {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> request;
    // Set by the destructor and read by the thread; closed goes the other way, both under the
    // mutex.
    bool closing = false;
    bool closed = false;
};

namespace {

void serve(const std::shared_ptr<SoundPlayer::Mailbox>& mailbox, const SoundPlayer::MakeDevice& makeDevice)
{
    {
        // The inner block destroys the device before closed is set, so a destructor that hangs
        // also counts against the closing limit.
        const std::unique_ptr<SoundDevice> device = makeDevice();
        bool connected = false;
        for (;;) {
            std::string path;
            {
                std::unique_lock lock(mailbox->mutex);
                mailbox->changed.wait(lock, [&] { return mailbox->closing || mailbox->request; });
                // Closing is tested before the request, so a cue still waiting at shutdown is
                // dropped.
                if (mailbox->closing)
                    break;
                // Taken under the lock, which ends with this block: the slow device calls below
                // never hold up request().
                path = std::move(*mailbox->request);
                mailbox->request.reset();
            }
            if (!connected)
                connected = device->connect();
            if (!connected)
                continue;
            device->cut();
            device->play(path);
        }
    }
    std::lock_guard lock(mailbox->mutex);
    mailbox->closed = true;
    mailbox->changed.notify_all();
}

} // namespace

SoundPlayer::SoundPlayer(MakeDevice makeDevice, std::chrono::milliseconds closingLimit)
    : m_mailbox(std::make_shared<Mailbox>()), m_closingLimit(closingLimit)
{
    // std::thread keeps its own copy of the shared pointer, so the mailbox outlives the player if
    // the thread is detached.
    m_thread = std::thread(serve, m_mailbox, std::move(makeDevice));
}

SoundPlayer::~SoundPlayer()
{
    std::unique_lock lock(m_mailbox->mutex);
    m_mailbox->closing = true;
    m_mailbox->changed.notify_all();
    // The wait releases the mutex, letting serve see closing and answer with closed.
    const bool closed = m_mailbox->changed.wait_for(lock, m_closingLimit, [&] { return m_mailbox->closed; });
    lock.unlock();
    if (closed)
        m_thread.join();
    else
        m_thread.detach();
}

void SoundPlayer::request(std::string path)
{
    std::lock_guard lock(m_mailbox->mutex);
    m_mailbox->request = std::move(path);
    m_mailbox->changed.notify_all();
}
