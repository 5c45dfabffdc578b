#include "ui/AppContext.h"

#include "ui/MainWindowLink.h"
#include "ui/PlayerLogic.h"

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

AppContext::~AppContext() = default;

MainWindowLink* AppContext::mainWindow() const {
    return dynamic_cast<MainWindowLink*>(windows_.existing(WindowId::FrmReal));
}

PlayerLogic& AppContext::startPlayer(const PlayerSurface& surface) {
    logic_.reset();  // one sequencer at a time listens to the engine
    logic_ = std::make_unique<PlayerLogic>(engine_, playlist_, surface);
    return *logic_;
}

void AppContext::endPlayer() { logic_.reset(); }

PlayInfo& AppContext::player() {
    assert(logic_ != nullptr && "the main window loads first and starts the player");
    return logic_->player();
}

void AppContext::exitProgram() {
    if (exiting_ || !exitSequence_) return;
    exiting_ = true;
    if (beforeExit_) beforeExit_();
    exitSequence_();
}

}  // namespace wavelon
