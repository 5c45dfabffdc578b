/*
 * Counts the beeps asked for instead of making a sound.
 */
#pragma once

#include "core/PlaylistEvents.h"

namespace wavelon::testing {

class CountedBeeps final : public Beeper {
public:
    int beeps = 0;
    void beep() override { ++beeps; }
};

}  // namespace wavelon::testing
