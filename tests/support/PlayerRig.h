#pragma once

// The core wired as the main window wires it: the sequencer and the marquee over a
// scripted engine and a real play list, with a recording window and scripted draws.

#include "core/Marquee.h"
#include "core/PlayInfo.h"
#include "core/Playlist.h"
#include "tests/support/CountedBeeps.h"
#include "tests/support/FakeMainWindow.h"
#include "tests/support/ScriptedEngine.h"
#include "tests/support/ScriptedRandom.h"

namespace wavelon::testing {

// The sequencer over an engine and a list that outlive it.
struct SequencerRig {
    SequencerRig(ScriptedEngine& engine, Playlist& playlist)
        : marquee{engine, playlist, window, window},
          sequencer{{engine, playlist, window, window, window, marquee, random}} {}

    FakeMainWindow window;
    Marquee marquee;
    ScriptedRandom random;
    PlayInfo sequencer;
};

// An engine and a list of their own, for a rig or for what needs no sequencer.
struct PlayerParts {
    ScriptedEngine engine;
    CountedBeeps beeper;
    Playlist playlist{beeper};
};

struct PlayerRig : PlayerParts, SequencerRig {
    PlayerRig() : SequencerRig(engine, playlist) {}
};

}  // namespace wavelon::testing
