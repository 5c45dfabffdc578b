#pragma once

#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>

namespace wavelon {

// Tells when a clip that is to play gives the audio sink no sound for `limit`: none at
// all since it was asked to play, or none since the last (a stall). Time on hold (paused,
// stopped) does not count. UI thread.
class SoundWatch {
public:
    // soundCount: how much sound reached the sink so far, from any thread; silent: runs
    // once when the limit passes, the watch then on hold.
    SoundWatch(std::function<uint64_t()> soundCount, std::function<void()> silent);

    // Counts for the clip playing too.
    void setLimit(std::chrono::milliseconds limit);
    std::chrono::milliseconds limit() const { return limit_; }
    // The clip is to play (again): silence counts from now.
    void play();
    void hold();

private:
    using Clock = std::chrono::steady_clock;
    std::chrono::milliseconds tick() const;
    void look();

    const std::function<uint64_t()> soundCount_;
    const std::function<void()> silent_;
    // Past the time a sound font takes to load on a busy machine under the sanitizers
    // (over 5 s) and what a slow disk makes a large file wait, and as long as a stream's
    // server is given to answer.
    std::chrono::milliseconds limit_{15000};
    QTimer timer_;
    uint64_t lastCount_ = 0;
    Clock::time_point lastSound_;
};

}  // namespace wavelon
