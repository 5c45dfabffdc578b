#pragma once

#include "core/Marquee.h"
#include "core/PlayInfo.h"
#include "core/UniformRandom.h"

namespace wavelon {

// What of the main window the player's logic drives: its toggle images, its timers and
// its texts.
struct PlayerSurface {
    PlayToggles& toggles;
    PlayerTimers& timers;
    MainDisplay& display;
};

// The player's logic over the engine and the play list: the sequencer, the title marquee
// and the generator of the random draws. The context owns it; the surface must outlive it.
class PlayerLogic {
public:
    PlayerLogic(PlaybackEngine& engine, Playlist& playlist, const PlayerSurface& surface)
        : marquee_(engine, playlist, surface.timers, surface.display),
          player_({engine, playlist, surface.toggles, surface.timers, surface.display, marquee_,
                   random_}) {}

    PlayInfo& player() { return player_; }
    Marquee& marquee() { return marquee_; }

private:
    UniformRandom random_;
    Marquee marquee_;
    PlayInfo player_;
};

}  // namespace wavelon
