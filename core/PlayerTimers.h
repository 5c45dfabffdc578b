#pragma once

namespace wavelon {

// The main window's timers that the sequencer and the marquee switch: the automatic
// advance (1000 ms), the progress bar (1 ms) and the title marquee (400 ms).
enum class PlayerTimer { tmrisplay, TmrPlay, Timer1 };

class PlayerTimers {
public:
    virtual ~PlayerTimers() = default;
    // Enabling an enabled timer or disabling a disabled one changes nothing.
    virtual void enable(PlayerTimer timer) = 0;
    virtual void disable(PlayerTimer timer) = 0;
    virtual bool isEnabled(PlayerTimer timer) const = 0;
};

}  // namespace wavelon
