// One sound at a time on a thread of the player's own, for a sound output whose calls may be slow or may
// never return (a sound server that has stopped answering). The player keeps the policy, the device the
// calls: requests wait in a one-place mailbox, and a newer one replaces one not yet started, as it would cut
// that one off at once anyway; each cue cuts off the one still sounding; while no sound server can be
// reached a cue is silent, and the next cue tries again.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// What the player asks of a sound output, on the player's thread only.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // One attempt to reach the sound server; true once it is reached (the device reconnects by itself
    // after that).
    virtual bool connect() = 0;
    // Cuts off whatever is still sounding.
    virtual void cut() = 0;
    // Starts the file in the background, or the alert where the file cannot be played.
    virtual void play(const std::string& path) = 0;
};

class SoundPlayer {
public:
    using MakeDevice = std::function<std::unique_ptr<SoundDevice>()>;
    // The device is made on the player's thread, by the first request's time at the latest.
    explicit SoundPlayer(MakeDevice makeDevice, std::chrono::milliseconds closingLimit = std::chrono::seconds(1));
    // Waits up to the closing limit for the device to let go; a device held up for good is left behind.
    ~SoundPlayer();

    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Returns at once.
    void request(std::string path);

    struct Mailbox;

private:
    std::shared_ptr<Mailbox> m_mailbox;
    std::chrono::milliseconds m_closingLimit;
    std::thread m_thread;
};
