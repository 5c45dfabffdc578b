/*
 * Finds the main window through the registry without creating it, and lets the exit sequence start
 * only once.
 */
#include "ui/AppContext.h"

#include "ui/MainWindowLink.h"

#include <cassert>

namespace wavelon {

AppContext::AppContext(WindowRegistry& windows, PlaybackEngine& engine, VolumeControl& volume,
                       Playlist& playlist, const AppServices& services)
    : windows_(windows),
      engine_(engine),
      volume_(volume),
      playlist_(playlist),
      services_(services),
      adds_(playlist) {}

MainWindowLink* AppContext::mainWindow() const {
    // Null both when no window exists and when the one held does not implement the link.
    return dynamic_cast<MainWindowLink*>(windows_.existing(WindowId::FrmReal));
}

PlayInfo& AppContext::player() {
    assert(player_ != nullptr && "the main window loads first and sets the sequencer");
    return *player_;
}

void AppContext::exitProgram() {
    if (exiting_ || !exitSequence_) return;
    // Set before the hooks run, so a nested call returns above.
    exiting_ = true;
    if (beforeExit_) beforeExit_();
    exitSequence_();
}

}  // namespace wavelon
