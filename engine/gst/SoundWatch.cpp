/*
 * Polls a sound counter on a timer and reports when it has stood still for the limit. play() sets
 * the baseline, look() moves it on whenever the count differs, and hold() stops the polling.
 */
#include "engine/gst/SoundWatch.h"

#include <algorithm>

namespace wavelon {

SoundWatch::SoundWatch(std::function<uint64_t()> soundCount, std::function<void()> silent)
    : soundCount_(std::move(soundCount)), silent_(std::move(silent)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
}

void SoundWatch::setLimit(std::chrono::milliseconds limit) {
    limit_ = limit;
    if (timer_.isActive()) timer_.setInterval(tick());
}

void SoundWatch::play() {
    lastCount_ = soundCount_();
    lastSound_ = Clock::now();
    timer_.start(tick());
}

// a stall is told within a quarter of the limit after it passed
std::chrono::milliseconds SoundWatch::tick() const {
    // The default 15000 ms gives a look every 3750 ms; the floor keeps a tiny limit from flooding
    // the event loop.
    return std::max<std::chrono::milliseconds>(limit_ / 4, std::chrono::milliseconds(10));
}

void SoundWatch::hold() { timer_.stop(); }

void SoundWatch::look() {
    const uint64_t count = soundCount_();
    const auto now = Clock::now();
    if (count != lastCount_) {
        lastCount_ = count;
        lastSound_ = now;
        return;
    }
    if (now - lastSound_ < limit_) return;
    // Stopped before the callback, so a play() made inside silent_ stays in force.
    hold();
    silent_();
}

}  // namespace wavelon
