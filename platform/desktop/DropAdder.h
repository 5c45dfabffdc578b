#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

#include "core/Playlist.h"
#include "core/PlaylistObserver.h"
#include "platform/desktop/DropExpansion.h"

namespace wavelon {

// Appends what was dropped to the end of the play list from the event loop: each turn
// works for a few milliseconds, then lets the lists repaint and the timers and engine
// events run. Drops queue up in the order they came; clearing or replacing the play
// list drops what is still to be added, as the add commands do. A full play list ends
// every drop still queued.
class DropAdder final : public QObject, private PlaylistObserver {
    Q_OBJECT

public:
    // Files in folders and single dropped files are taken when they match the file
    // registration window's eight patterns. `prepare`, if given, runs as each drop
    // arrives, before the play list changes (the windows that show it must exist).
    explicit DropAdder(Playlist& playlist, std::function<void()> prepare = {},
                       QObject* parent = nullptr);

    void add(std::vector<QByteArray> paths);
    bool busy() const { return !drops_.empty(); }

private:
    void runTurn();
    void dropPending();

    void entryAppended(int) override {}
    void entryRemoved(int) override {}
    void entriesCleared() override { dropPending(); }
    void entriesReset() override { dropPending(); }
    void selectionChanged(PlaylistView, int) override {}

    Playlist& playlist_;
    std::function<void()> prepare_;
    NamePattern pattern_;
    std::deque<DropExpansion> drops_;
    QTimer turn_;
    PlaylistSubscription subscription_;
};

}  // namespace wavelon
