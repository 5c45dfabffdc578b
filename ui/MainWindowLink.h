#pragma once

namespace wavelon {

// What the list windows reach of the main window; the main window implements it, so a
// list window needs nothing of the main window's folder.
class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;
    // restoreListWindow, written by the play-list window's load and unload.
    virtual void setRestoreListWindow(bool value) = 0;
    // Hide3DFrames, as a move over the file registration window's surface does.
    virtual void hideHoverFrame() = 0;
};

}  // namespace wavelon
