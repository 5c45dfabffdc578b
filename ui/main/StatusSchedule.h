#pragma once

#include "core/Playlist.h"
#include "engine/PlaybackEngine.h"

#include <QTimer>

#include <functional>

namespace wavelon {

class Clock;

// When the status tick (TmrPlayStatus, 100 ms) runs. Its texts change only while a clip
// is active, when something starts or stops one, when the play list or the volume
// changes, and at the clock's minute; so the timer runs while a clip is active and
// once more after each such change, and a timer of its own runs the tick at every
// minute boundary. With nothing active the process sleeps from minute to minute.
// While a clip plays undisturbed only its time moves: after the first second of
// 100 ms ticks that follows each change, the tick waits for the time's next second.
class StatusSchedule final : private PlaylistObserver, private VolumeObserver {
public:
    // `tick` is the status tick; `statusTimer` is started here and stopped by ticked().
    StatusSchedule(QTimer& statusTimer, Playlist& playlist, VolumeControl& volume,
                   const Clock& clock, std::function<void()> tick);
    ~StatusSchedule() override;

    StatusSchedule(const StatusSchedule&) = delete;
    StatusSchedule& operator=(const StatusSchedule&) = delete;

    // Something that a status text shows may change: tick within 100 ms, and every 100 ms
    // for a second.
    void wake();
    // After each tick: keep ticking only while a clip is active; `msUntilChange` is when
    // the texts would change next with nothing done (0 or less: not by themselves).
    void ticked(bool clipActive, int msUntilChange = 0);
    // The longest wait between two ticks while a clip is active.
    static constexpr int kRestingMs = 1000;

private:
    void entryAppended(int) override { wake(); }
    void entryRemoved(int) override { wake(); }
    void entriesCleared() override { wake(); }
    void entriesReset() override { wake(); }
    void selectionChanged(PlaylistView, int) override {}
    void volumeChanged(double) override { wake(); }
    void armClock();

    QTimer& statusTimer_;
    VolumeControl& volume_;
    const Clock& clock_;
    std::function<void()> tick_;
    QTimer minuteTimer_;
    int quickTicksLeft_ = 0;
    PlaylistSubscription subscription_;
};

}  // namespace wavelon
