#pragma once

#include <cstdint>
#include <string>

#include "core/ClockTime.h"
#include "core/StatusText.h"

namespace wavelon {

class PlaybackEngine;

// The texts of one status tick (TmrPlayStatus, every 100 ms).
struct StatusTexts {
    std::string clock;    // LblNTime
    std::string rate;     // LblReal
    std::string elapsed;  // LblPTime
    std::string total;    // lblptime2
    std::string number;   // LblCurrenti
};

// Reads the engine's values; times are "00:00" while nothing is active. `now` comes from
// the caller, which reads the clock.
StatusTexts statusTick(const PlaybackEngine& engine, ClockTime now, int currentNumber, int count);

// The outcome of one progress tick (TmrPlay).
struct ProgressTick {
    std::int32_t percent = 0;  // the new progressPercent
    bool draw = true;          // call UpDateProGress(Picstatus, percent)
    // while playing, the ms until the percent changes; -1 otherwise or if it does not
    std::int32_t nextStepMs = -1;
};

// While a clip is active: its progress percent, and no drawing while the clip length
// in ms is below that percent. While nothing is active: 0, drawn.
ProgressTick progressTick(const PlaybackEngine& engine);

}  // namespace wavelon
