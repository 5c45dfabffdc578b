#pragma once

#include <QByteArray>

#include <functional>
#include <vector>

#include "platform/desktop/AddQueue.h"
#include "platform/desktop/DropExpansion.h"
#include "platform/files/NamePattern.h"

namespace wavelon {

class Playlist;

// Turns dropped paths (files, folders, play lists) into one job on the add queue, so a
// drop lands after every add asked for before it. Any other source of paths (the
// command line, the media controls) feeds the queue through add() too.
class DropAdder final {
public:
    // Files in folders and single dropped files are taken when they match the file
    // registration window's eight patterns. `prepare`, if given, runs as each drop
    // arrives, before the play list changes (the windows that show it must exist).
    // `decodable`, if given, also takes a dropped file or a file in a dropped folder
    // that does not match the patterns when it says the file can be played.
    DropAdder(AddQueue& queue, Playlist& playlist, std::function<void()> prepare = {},
              MediaCheck decodable = {});

    // `firstAppended`, if given, runs with the index of the drop's first entry once the
    // whole drop is in the list (a start before that could find the entry last and send
    // the sequence back to the top); never for a drop that adds nothing or is dropped.
    void add(std::vector<QByteArray> paths, std::function<void(int)> firstAppended = {});
    bool busy() const { return queue_.busy(); }

private:
    AddQueue& queue_;
    Playlist& playlist_;
    std::function<void()> prepare_;
    NamePattern pattern_;
    MediaCheck decodable_;
};

}  // namespace wavelon
