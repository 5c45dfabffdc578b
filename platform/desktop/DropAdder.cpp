#include "platform/desktop/DropAdder.h"

#include <QElapsedTimer>

namespace wavelon {

namespace {

constexpr qint64 kTurnMs = 8;

}  // namespace

DropAdder::DropAdder(Playlist& playlist, std::function<void()> prepare, QObject* parent)
    : QObject(parent),
      playlist_(playlist),
      prepare_(std::move(prepare)),
      pattern_(QString::fromLatin1(kRegistrationPattern)),
      subscription_(playlist.subscribe(*this)) {
    turn_.setInterval(0);
    connect(&turn_, &QTimer::timeout, this, &DropAdder::runTurn);
}

void DropAdder::add(std::vector<QByteArray> paths) {
    if (paths.empty()) return;
    if (prepare_) prepare_();
    drops_.emplace_back(std::move(paths), pattern_);
    turn_.start();
}

void DropAdder::runTurn() {
    QElapsedTimer clock;
    clock.start();
    std::vector<EntryPath> found;
    while (!drops_.empty() && clock.elapsed() < kTurnMs) {
        found.clear();
        if (!drops_.front().step(found)) drops_.pop_front();
        for (EntryPath& entry : found) {
            if (!playlist_.appendEntry(std::move(entry.directory), std::move(entry.fileName))) {
                dropPending();
                return;
            }
        }
    }
    if (drops_.empty()) turn_.stop();
}

void DropAdder::dropPending() {
    drops_.clear();
    turn_.stop();
}

}  // namespace wavelon
