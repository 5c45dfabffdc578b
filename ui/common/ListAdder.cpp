#include "ui/common/ListAdder.h"

#include <QElapsedTimer>

namespace wavelon {

namespace {

// Time spent appending per turn of the event loop: short against the 100 ms status
// tick, long enough that the turns themselves cost little.
constexpr qint64 kSliceMs = 8;
constexpr std::size_t kEntriesBetweenClockReads = 64;

}  // namespace

ListAdder::ListAdder(Playlist& playlist, QObject* parent)
    : QObject(parent), playlist_(playlist), subscription_(playlist.subscribe(*this)) {
    turn_.setInterval(0);
    connect(&turn_, &QTimer::timeout, this, &ListAdder::runSlice);
}

void ListAdder::add(const FileList& files, bool onlySelected, std::function<void()> done) {
    pending_.push_back(
        {std::make_unique<PlaylistAddJob>(playlist_, files, onlySelected), std::move(done)});
    if (!turn_.isActive()) turn_.start();
}

void ListAdder::runSlice() {
    QElapsedTimer clock;
    clock.start();
    while (!pending_.empty() && clock.elapsed() < kSliceMs) {
        if (!pending_.front().job->step(kEntriesBetweenClockReads)) finishFront();
    }
    if (pending_.empty()) turn_.stop();
}

void ListAdder::finishFront() {
    std::function<void()> done = std::move(pending_.front().done);
    pending_.pop_front();
    if (done) done();
}

void ListAdder::finishNow() {
    while (!pending_.empty()) {
        pending_.front().job->runToEnd();
        finishFront();
    }
    turn_.stop();
}

void ListAdder::dropPending() {
    if (pending_.empty()) return;
    std::deque<Pending> dropped;
    dropped.swap(pending_);
    turn_.stop();
    // this runs while the play list tells its views of the change: the follow-ups, which
    // may start playback, wait for the next turn of the event loop
    for (Pending& p : dropped) {
        if (p.done) QTimer::singleShot(0, this, std::move(p.done));
    }
}

}  // namespace wavelon
