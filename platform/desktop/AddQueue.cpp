#include "platform/desktop/AddQueue.h"

#include <QElapsedTimer>

namespace wavelon {

namespace {

// Time spent appending per turn of the event loop: short against the 100 ms status
// tick, long enough that the turns themselves cost little.
constexpr qint64 kTurnMs = 8;

}  // namespace

AddQueue::AddQueue(Playlist& playlist, QObject* parent)
    : QObject(parent), subscription_(playlist.subscribe(*this)) {
    turn_.setInterval(0);
    connect(&turn_, &QTimer::timeout, this, &AddQueue::runTurn);
}

void AddQueue::add(std::unique_ptr<AddJob> job, std::function<void()> done) {
    job->setWake([this] {
        if (!jobs_.empty() && !turn_.isActive()) turn_.start();
    });
    jobs_.push_back({std::move(job), std::move(done)});
    if (!turn_.isActive()) turn_.start();
}

void AddQueue::runTurn() {
    QElapsedTimer clock;
    clock.start();
    while (!jobs_.empty() && clock.elapsed() < kTurnMs) {
        if (jobs_.front().job->waiting()) {
            turn_.stop();
            return;
        }
        if (!advanceFront()) break;
    }
    if (jobs_.empty()) turn_.stop();
}

bool AddQueue::advanceFront() {
    AddJob& job = *jobs_.front().job;
    if (job.advance()) return true;
    if (job.stoppedAtLimit()) {
        endAllAtLimit();
        return false;
    }
    finishFront();
    return true;
}

void AddQueue::finishFront() {
    std::function<void()> done = std::move(jobs_.front().done);
    jobs_.pop_front();
    if (done) done();
}

void AddQueue::endAllAtLimit() {
    while (!jobs_.empty()) finishFront();
    turn_.stop();
}

void AddQueue::dropAll() {
    if (jobs_.empty()) return;
    std::deque<Queued> dropped;
    dropped.swap(jobs_);
    turn_.stop();
    // this runs while the play list tells its views of the change: the follow-ups, which
    // may start playback, wait for the next turn of the event loop
    for (Queued& queued : dropped) {
        if (queued.done) QTimer::singleShot(0, this, std::move(queued.done));
    }
}

}  // namespace wavelon
