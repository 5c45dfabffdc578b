#include "ui/main/StatusSchedule.h"

#include "platform/system/Clock.h"

#include <algorithm>

namespace wavelon {

StatusSchedule::StatusSchedule(QTimer& statusTimer, Playlist& playlist, VolumeControl& volume,
                               const Clock& clock, std::function<void()> tick)
    : statusTimer_(statusTimer),
      volume_(volume),
      clock_(clock),
      tick_(std::move(tick)),
      subscription_(playlist.subscribe(*this)) {
    volume_.addVolumeObserver(this);
    // a coarse timer may fire early and show the old minute (or second) for a while
    minuteTimer_.setTimerType(Qt::PreciseTimer);
    statusTimer_.setTimerType(Qt::PreciseTimer);
    minuteTimer_.setSingleShot(true);
    QObject::connect(&minuteTimer_, &QTimer::timeout, &minuteTimer_, [this] {
        tick_();
        armClock();
    });
    armClock();
    // the first tick replaces the load step's texts
    statusTimer_.start();
}

StatusSchedule::~StatusSchedule() { volume_.removeVolumeObserver(this); }

namespace {
constexpr int kQuickMs = 100;
// the first second after a change ticks as the texts settle (a length known late, tags)
constexpr int kQuickTicks = 1000 / kQuickMs;
// past the time's next second, so the position read then surely shows it
constexpr int kPastChangeMs = 2;
}  // namespace

void StatusSchedule::wake() {
    quickTicksLeft_ = kQuickTicks;
    if (!statusTimer_.isActive() || statusTimer_.remainingTime() > kQuickMs)
        statusTimer_.start(kQuickMs);
}

void StatusSchedule::ticked(bool clipActive, int msUntilChange) {
    if (!clipActive) {
        statusTimer_.stop();
        return;
    }
    int interval = kQuickMs;
    if (quickTicksLeft_ > 0)
        --quickTicksLeft_;
    else
        interval =
            msUntilChange > 0 ? std::min(msUntilChange + kPastChangeMs, kRestingMs) : kRestingMs;
    if (statusTimer_.interval() != interval) statusTimer_.setInterval(interval);
}

void StatusSchedule::armClock() {
    const QTime now = clock_.now();
    const int intoMinute = now.second() * 1000 + now.msec();
    // a few ms past the boundary, so the clock read then is surely the new minute
    minuteTimer_.start(60'000 - intoMinute + 5);
}

}  // namespace wavelon
