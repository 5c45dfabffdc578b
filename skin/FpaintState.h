#pragma once

#include <QPoint>

#include <vector>

namespace wavelon {

// Shared state of the skin-button and drag routines, owned by the main window and
// handed to each of them.
struct FpaintState {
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
