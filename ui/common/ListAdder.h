#pragma once

#include "core/Playlist.h"
#include "core/PlaylistAddJob.h"
#include "core/PlaylistObserver.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace wavelon {

class FileList;

// Runs the add commands from the event loop: each turn appends entries for a few
// milliseconds, then lets the lists repaint and the timers and engine events run, so a
// folder of thousands of files shows the lists growing and never freezes the player.
// Adds queue up in the order asked; clearing or replacing the play list drops what is
// still to be added (the user asked for another list); the follow-ups still run, on the
// next turn of the event loop.
class ListAdder final : public QObject, private PlaylistObserver {
    Q_OBJECT
public:
    explicit ListAdder(Playlist& playlist, QObject* parent = nullptr);

    // Reads the rows of `files` now (addFromFileList's rule) and appends them over the
    // next turns; then runs `done`, if given.
    void add(const FileList& files, bool onlySelected, std::function<void()> done = {});

    bool busy() const { return !pending_.empty(); }
    // Appends everything still queued at once (the exit path, tests).
    void finishNow();

private:
    struct Pending {
        std::unique_ptr<PlaylistAddJob> job;
        std::function<void()> done;
    };

    void runSlice();
    void finishFront();
    void dropPending();

    void entryAppended(int) override {}
    void entryRemoved(int) override {}
    void entriesCleared() override { dropPending(); }
    void entriesReset() override { dropPending(); }
    void selectionChanged(PlaylistView, int) override {}

    Playlist& playlist_;
    std::deque<Pending> pending_;
    QTimer turn_;
    PlaylistSubscription subscription_;
};

}  // namespace wavelon
