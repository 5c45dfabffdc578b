#pragma once

#include "platform/desktop/AddQueue.h"
#include "ui/ListWindowLinks.h"
#include "ui/WindowRegistry.h"

#include <functional>
#include <memory>

namespace wavelon {

class Beeper;
class MainWindowLink;
class Clock;
class FileStore;
class MessageBox;
class MoShell;
class PlayInfo;
class PlaybackEngine;
class Playlist;
class PowerService;
class VolumeControl;
class VolumeMixer;

// The operating-system services the windows reach; tests hand in recorders.
struct AppServices {
    MessageBox& messages;
    MoShell& shell;
    PowerService& power;
    VolumeMixer& mixer;
    Clock& clock;
    Beeper& beeper;
    FileStore& files;
};

// What every window of the player shares: the registry of windows, the engine, the
// play list, the services, and the sequencer once the main window has loaded. Made by
// the composition root (or a test) and outliving every window.
class AppContext {
public:
    AppContext(WindowRegistry& windows, PlaybackEngine& engine, VolumeControl& volume,
               Playlist& playlist, const AppServices& services);

    WindowRegistry& windows() { return windows_; }
    PlaybackEngine& engine() { return engine_; }
    VolumeControl& volume() { return volume_; }
    Playlist& playlist() { return playlist_; }
    // The one queue every source of new play-list entries feeds.
    AddQueue& adds() { return adds_; }
    const AppServices& services() const { return services_; }

    // The main window if it exists; never creates it.
    MainWindowLink* mainWindow() const;

    // The sequencer; the main window sets it in its load step and clears it on unload.
    PlayInfo& player();
    bool hasPlayer() const { return player_ != nullptr; }
    void setPlayer(PlayInfo* player) { player_ = player; }

    // The exit sequence (exit image, menu item, unload of the main window). The main
    // window installs it; calling it again while it runs does nothing.
    void exitProgram();
    void setExitSequence(std::function<void()> sequence) { exitSequence_ = std::move(sequence); }
    bool exiting() const { return exiting_; }
    // Runs first in the exit sequence, while the clip and the windows are still as the
    // user left them.
    void setBeforeExit(std::function<void()> hook) { beforeExit_ = std::move(hook); }

    // Runs after every status tick of the main window (100 ms), for whatever follows the
    // player's state from outside (the desktop's media controls).
    void setStatusTickListener(std::function<void()> listener) {
        statusTickListener_ = std::move(listener);
    }
    void statusTicked() {
        if (statusTickListener_) statusTickListener_();
    }

    // The main window's calls into the list windows; null until their registration
    // installs them.
    ListWindowLinks* listWindows() const { return listWindows_.get(); }
    void setListWindows(std::unique_ptr<ListWindowLinks> links) { listWindows_ = std::move(links); }

private:
    WindowRegistry& windows_;
    PlaybackEngine& engine_;
    VolumeControl& volume_;
    Playlist& playlist_;
    AppServices services_;
    AddQueue adds_;
    PlayInfo* player_ = nullptr;
    std::function<void()> exitSequence_;
    std::function<void()> beforeExit_;
    bool exiting_ = false;
    std::unique_ptr<ListWindowLinks> listWindows_;
    std::function<void()> statusTickListener_;
};

}  // namespace wavelon
