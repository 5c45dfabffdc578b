#pragma once

#include <QPoint>

#include <vector>

namespace wavelon {

// What the skin's mouse routines share (module Fpaint): the pressed skin buttons and
// the cursor-follow drag. Owned by the main window and handed to each of them.
struct SkinMouseState {
    // One entry per skin button, by its index: pressed and not yet released.
    std::vector<bool> buttonPressed;
    // A press on the title zone makes the window follow the cursor until the release.
    bool dragActive = false;
    float dragOriginX = 0;  // the press point, in window pixels
    float dragOriginY = 0;
    QPoint cursorPos;              // last cursor reading, screen pixels
    bool followingCursor = false;  // a follow step is letting pending events run
};

}  // namespace wavelon
