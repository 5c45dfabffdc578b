#pragma once

#include "core/Playlist.h"
#include "core/PlaylistObserver.h"
#include "core/SessionState.h"
#include "engine/PlaybackEngine.h"

#include <QObject>
#include <QTimer>

#include <optional>
#include <string>

namespace wavelon {

class AppContext;
class FileStore;

// The last session, kept in one file of the state folder: read back at start, written a
// short while after a change the user made (the list, the entry played, the volume,
// the modes, the skin, the windows) and at exit. A file that cannot be read leaves the
// player as a first start does, with one line on standard error.
class SessionKeeper final : public QObject, private PlaylistObserver, private VolumeObserver {
public:
    // how long after a change the file is written: changes that come together (a list
    // being filled, a window dragged) write once
    static constexpr int kWriteDelayMs = 2000;

    // `folder` "" keeps nothing. The main window must exist.
    SessionKeeper(AppContext& context, FileStore& files, std::string folder);
    ~SessionKeeper() override;

    // Before the main window shows: the list, the entry and its position, the modes,
    // the skin and the main window's place.
    void restoreWindows();
    // Once the engine is ready: the volume, the mute and the list windows. Changes are
    // written from then on.
    void restoreSound();
    // Writes the state now if it differs from what was written last.
    void write();
    // The exit, while the clip and the windows are still as the user left them: the
    // last write, then no more.
    void finish();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changed();
    SessionState gather();
    void stopWatching();
    std::string path() const { return folder_ + "/session"; }
    void report(const std::string& text) const;

    void entryAppended(int) override { changed(); }
    void entryRemoved(int) override { changed(); }
    void entriesCleared() override { changed(); }
    void entriesReset() override { changed(); }
    void selectionChanged(PlaylistView, int) override { changed(); }
    void volumeChanged(double) override { changed(); }

    AppContext& context_;
    FileStore& files_;
    const std::string folder_;
    std::optional<SessionState> restored_;
    bool writing_ = false;
    std::optional<std::string> written_;
    bool failing_ = false;
    QTimer delay_;
    PlaylistSubscription listWatch_;
};

}  // namespace wavelon
