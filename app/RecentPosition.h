#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace wavelon {

// The last play position asked of the pipeline and when. The status tick and the
// progress tick each want the position every 100 ms, at phases of their own, and the
// media controls with the status tick; one query of the pipeline serves them all, moved
// on by the time since, as long as the clip has played on undisturbed. A sample stays
// fresh a little longer than the ticks' period, so a tick of each shares it whatever
// their phases; the sound card's clock and the steady clock part by far less than a
// millisecond over it.
class RecentPosition {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kFresh{150};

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
