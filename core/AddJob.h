#pragma once

#include <functional>

namespace wavelon {

// One request to add entries to the play list (an add command, a drop, a directory
// add), done a bounded piece at a time so the player keeps running while it works.
class AddJob {
public:
    virtual ~AddJob() = default;

    // Appends the next few entries. Returns false once the job is finished: everything
    // added, or the play list full.
    virtual bool advance() = 0;
    // The play list reached its limit: no job after this one can add anything either.
    virtual bool stoppedAtLimit() const = 0;

    // True while the job waits for something from outside (a list on its way over the
    // network): the queue rests until the job calls the wake it was given.
    virtual bool waiting() const { return false; }
    virtual void setWake(std::function<void()> /*wake*/) {}
};

}  // namespace wavelon
