#pragma once

#include "core/AddJob.h"
#include "core/Playlist.h"
#include "core/PlaylistObserver.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace wavelon {

// The one queue every source of new entries feeds: the add commands, the directory add,
// drops, and any later source of paths. Driven by one timer from the event loop: each
// turn works on the oldest job for a few milliseconds, then lets the lists repaint and
// the timers and engine events run. Jobs append one after another in the order they
// were asked for, never interleaved.
//
//  1. Clearing or replacing the play list drops every queued job (the user asked for
//     another list); their follow-ups still run, on the next turn of the event loop.
//  2. A full play list ends the job that found it full and every job behind it; their
//     follow-ups run at once, in order.
//  3. A job that waits (for a list fetched over the network) holds up the jobs behind
//     it, with the timer stopped until it wakes the queue.
class AddQueue final : public QObject, private PlaylistObserver {
    Q_OBJECT
public:
    explicit AddQueue(Playlist& playlist, QObject* parent = nullptr);

    // Queues `job` behind every job asked for before it; `done`, if given, runs after
    // its last entry, or when the job is dropped.
    void add(std::unique_ptr<AddJob> job, std::function<void()> done = {});

    bool busy() const { return !jobs_.empty(); }

private:
    struct Queued {
        std::unique_ptr<AddJob> job;
        std::function<void()> done;
    };

    void runTurn();
    // Returns false when the front job found the play list full.
    bool advanceFront();
    void finishFront();
    void endAllAtLimit();
    void dropAll();

    void entryAppended(int) override {}
    void entryRemoved(int) override {}
    void entriesCleared() override { dropAll(); }
    void entriesReset() override { dropAll(); }
    void selectionChanged(PlaylistView, int) override {}

    std::deque<Queued> jobs_;
    QTimer turn_;
    PlaylistSubscription subscription_;
};

}  // namespace wavelon
