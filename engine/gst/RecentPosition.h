#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace wavelon {

// The last play position asked of the pipeline and when. The status tick and the
// progress tick each want the position several times a second, at phases of their own,
// and the media controls with the status tick; one query of the pipeline serves them
// all, moved on by the time since, as long as the clip has played on undisturbed. A
// sample stays fresh a little longer than the ticks' period, so a tick of each shares it
// whatever their phases. Once two samples in a row show the clip playing at the steady
// clock's pace (the sound card's clock and the steady clock part by far less than a
// millisecond a second), a sample stays fresh for a second: a clip that has only just
// begun to sound, or that stalled, is asked again within the ticks' period.
class RecentPosition {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kFresh{150};
    static constexpr std::chrono::milliseconds kSteadyFresh{1000};
    // how far a sample may stray from what the one before it foretold and still be steady
    static constexpr std::chrono::milliseconds kSteadyTolerance{15};

    // The position now, if a sample taken while playing is fresh.
    std::optional<std::int32_t> at(Clock::time_point now) const {
        if (!sample_ || now < taken_ || now - taken_ > (steady_ ? kSteadyFresh : kFresh))
            return std::nullopt;
        return *sample_ + sinceTaken(now);
    }
    void taken(std::int32_t positionMs, Clock::time_point when) {
        steady_ = false;
        if (sample_ && when >= taken_ && when - taken_ <= kSteadyFresh + kFresh) {
            const std::int32_t foretold = *sample_ + sinceTaken(when);
            const std::int32_t strayed =
                positionMs > foretold ? positionMs - foretold : foretold - positionMs;
            steady_ = strayed <= kSteadyTolerance.count();
        }
        sample_ = positionMs;
        taken_ = when;
    }
    // A command or a state other than playing: the next reading asks the pipeline.
    void forget() {
        sample_.reset();
        steady_ = false;
    }

private:
    std::int32_t sinceTaken(Clock::time_point now) const {
        return static_cast<std::int32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(now - taken_).count());
    }

    std::optional<std::int32_t> sample_;
    Clock::time_point taken_;
    bool steady_ = false;
};

}  // namespace wavelon
