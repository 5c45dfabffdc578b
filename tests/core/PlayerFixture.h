#pragma once

// The core wired as the main window wires it, with a scripted engine and a recording
// window.

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <string>

#include "core/Marquee.h"
#include "core/PlayInfo.h"
#include "core/Playlist.h"
#include "core/UniformRandom.h"
#include "tests/core/FakeMainWindow.h"
#include "tests/support/ScriptedEngine.h"

namespace wavelon::testing {

// Gives the draws a test lists, then the fixed-seed generator's.
class ScriptedRandom final : public RandomSource {
public:
    std::deque<double> draws;
    double next() override {
        if (draws.empty()) {
            return fallback.next();
        }
        const double d = draws.front();
        draws.pop_front();
        return d;
    }
    UniformRandom fallback;
};

class PlayerFixture : public ::testing::Test {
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

    ScriptedEngine engine;
    FakeMainWindow window;
    Playlist playlist{window};
    Marquee marquee{engine, playlist, window, window};
    ScriptedRandom random;
    PlayInfo sequencer{{engine, playlist, window, window, window, marquee, random}};
};

}  // namespace wavelon::testing
