/*
 * One object implements four interfaces, so a test can pass the same window for each of them and
 * read the outcome from public fields. Texts are overwritten, so just the latest is kept, while
 * beeps and picstatus clears are counted. No timer runs here: enabling one merely records it.
 */
#pragma once

// The parts of the main window that the core drives, recorded for tests.

#include <map>
#include <set>
#include <string>

#include "core/MainDisplay.h"
#include "core/PlayToggles.h"
#include "core/PlayerTimers.h"
#include "core/PlaylistEvents.h"

namespace wavelon::testing {

class FakeMainWindow final : public PlayToggles,
                             public PlayerTimers,
                             public MainDisplay,
                             public Beeper {
public:
    // Holds the toggles that are on; one that is absent is off, so all start off.
    std::set<PlayToggle> on;
    std::set<PlayerTimer> enabled;
    std::string lblIndexCaption;
    std::string lblIndexToolTip;
    std::string windowCaption;
    std::string lblRealCaption;
    int picstatusClears = 0;
    int beeps = 0;

    bool isOn(PlayToggle t) const override { return on.count(t) != 0; }
    // Setting a value twice changes nothing, as the set holds a toggle once.
    void setOn(PlayToggle t, bool value) override {
        if (value) {
            on.insert(t);
        } else {
            on.erase(t);
        }
    }
    void enable(PlayerTimer t) override { enabled.insert(t); }
    void disable(PlayerTimer t) override { enabled.erase(t); }
    bool isEnabled(PlayerTimer t) const override { return enabled.count(t) != 0; }
    void setLblIndexCaption(const std::string& text) override { lblIndexCaption = text; }
    void setLblIndexToolTip(const std::string& text) override { lblIndexToolTip = text; }
    void setWindowCaption(const std::string& text) override { windowCaption = text; }
    void setLblRealCaption(const std::string& text) override { lblRealCaption = text; }
    void clearPicstatus() override { ++picstatusClears; }
    void beep() override { ++beeps; }
};

}  // namespace wavelon::testing
