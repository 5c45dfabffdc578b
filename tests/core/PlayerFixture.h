#pragma once

// The core wired as the main window wires it, with helpers for the sequencer's tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/PlayerRig.h"

namespace wavelon::testing {

class PlayerFixture : public ::testing::Test, public PlayerRig {
protected:
    void addEntries(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(playlist.appendEntry("/m", "e" + std::to_string(i) + ".mp3"));
        }
    }
    // The paths handed to the engine since the last call, as entry names.
    std::vector<std::string> started() {
        std::vector<std::string> names;
        for (const std::string& call : engine.calls) {
            if (call.rfind("setPath:/m/", 0) == 0) {
                names.push_back(call.substr(11, call.size() - 15));
            } else if (call.rfind("setPath:", 0) == 0) {
                names.push_back(call.substr(8));
            }
        }
        engine.calls.clear();
        return names;
    }
    // The engine opens what it was given, plays it to its end, and the advance ticks.
    void playToEndAndAdvance() {
        engine.raiseClipOpened();
        engine.raiseClipClosed();
        sequencer.advanceTick();
    }
};

}  // namespace wavelon::testing
