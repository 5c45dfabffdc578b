#pragma once

#include <QByteArray>

#include <functional>
#include <vector>

#include "platform/desktop/AddQueue.h"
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
    DropAdder(AddQueue& queue, Playlist& playlist, std::function<void()> prepare = {});

    void add(std::vector<QByteArray> paths);
    bool busy() const { return queue_.busy(); }

private:
    AddQueue& queue_;
    Playlist& playlist_;
    std::function<void()> prepare_;
    NamePattern pattern_;
};

}  // namespace wavelon
