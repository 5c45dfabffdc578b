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
    // `decodable`, if given, also takes a dropped file or a file in a dropped folder
    // that does not match the patterns when it says the file can be played.
    explicit DropAdder(Playlist& playlist, std::function<void()> prepare = {},
                       MediaCheck decodable = {}, QObject* parent = nullptr);

    // `firstAppended`, if given, runs with the index of the drop's first entry at the
    // end of the turn that added it; never for a drop that adds nothing.
    void add(std::vector<QByteArray> paths, std::function<void(int)> firstAppended = {});
    bool busy() const { return !drops_.empty(); }

private:
    void runTurn();
    // false when the play list is full
    bool appendAll(std::vector<EntryPath>& entries);
    void dropPending();

    void entryAppended(int) override {}
    void entryRemoved(int) override {}
    void entriesCleared() override { dropPending(); }
    void entriesReset() override { dropPending(); }
    void selectionChanged(PlaylistView, int) override {}

    Playlist& playlist_;
    std::function<void()> prepare_;
    NamePattern pattern_;
    MediaCheck decodable_;
    struct Drop {
        DropExpansion expansion;
        std::function<void(int)> firstAppended;
    };
    std::deque<Drop> drops_;
    QTimer turn_;
    PlaylistSubscription subscription_;
};

}  // namespace wavelon
