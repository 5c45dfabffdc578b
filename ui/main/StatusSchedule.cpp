#include "ui/main/StatusSchedule.h"

#include "platform/system/Clock.h"

namespace wavelon {

StatusSchedule::StatusSchedule(QTimer& statusTimer, Playlist& playlist, VolumeControl& volume,
                               const Clock& clock, std::function<void()> tick)
    : statusTimer_(statusTimer),
      volume_(volume),
      clock_(clock),
      tick_(std::move(tick)),
      subscription_(playlist.subscribe(*this)) {
    volume_.addVolumeObserver(this);
    // a coarse timer may fire early and show the old minute for a while
    minuteTimer_.setTimerType(Qt::PreciseTimer);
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

void StatusSchedule::wake() {
    if (!statusTimer_.isActive()) statusTimer_.start();
}

void StatusSchedule::ticked(bool clipActive) {
    if (!clipActive) statusTimer_.stop();
}

void StatusSchedule::armClock() {
    const QTime now = clock_.now();
    const int intoMinute = now.second() * 1000 + now.msec();
    // a few ms past the boundary, so the clock read then is surely the new minute
    minuteTimer_.start(60'000 - intoMinute + 5);
}

}  // namespace wavelon
