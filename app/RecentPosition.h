#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace wavelon {

// The last play position asked of the pipeline and when. The status tick, the progress
// tick and the media controls each want the position within the same few milliseconds;
// one query of the pipeline serves them all, moved on by the time since, as long as the
// clip has played on undisturbed.
class RecentPosition {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kFresh{20};

    // The position now, if a sample taken while playing is fresh.
    std::optional<std::int32_t> at(Clock::time_point now) const {
        if (!sample_ || now - taken_ > kFresh || now < taken_) return std::nullopt;
        const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(now - taken_);
        return *sample_ + static_cast<std::int32_t>(since.count());
    }
    void taken(std::int32_t positionMs, Clock::time_point when) {
        sample_ = positionMs;
        taken_ = when;
    }
    // A command or a state other than playing: the next reading asks the pipeline.
    void forget() { sample_.reset(); }

private:
    std::optional<std::int32_t> sample_;
    Clock::time_point taken_;
};

}  // namespace wavelon
