#pragma once

#include "core/TransportCommand.h"

namespace wavelon {

// What the other windows and the desktop's ways in reach of the main window; the main
// window implements it, so they need nothing of the main window's folder.
class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;
    // restoreListWindow, written by the play-list window's load and unload.
    virtual void setRestoreListWindow(bool value) = 0;
    // Hide3DFrames, as a move over the file registration window's surface does.
    virtual void hideHoverFrame() = 0;
    // A transport command given elsewhere than on its image (the command line, a
    // hand-over, the media controls): the image looks as its own click leaves it, so
    // the image clicked before no longer looks pressed.
    virtual void showCommandLook(TransportCommand command) = 0;
};

}  // namespace wavelon
