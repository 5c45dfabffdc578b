#include "platform/desktop/DropAdder.h"

#include <QElapsedTimer>

#include <utility>

namespace wavelon {

namespace {

constexpr qint64 kTurnMs = 8;

}  // namespace

DropAdder::DropAdder(Playlist& playlist, std::function<void()> prepare, MediaCheck decodable,
                     QObject* parent)
    : QObject(parent),
      playlist_(playlist),
      prepare_(std::move(prepare)),
      pattern_(QString::fromLatin1(kRegistrationPattern)),
      decodable_(std::move(decodable)),
      subscription_(playlist.subscribe(*this)) {
    turn_.setInterval(0);
    connect(&turn_, &QTimer::timeout, this, &DropAdder::runTurn);
}

void DropAdder::add(std::vector<QByteArray> paths, std::function<void(int)> firstAppended) {
    if (paths.empty()) return;
    if (prepare_) prepare_();
    drops_.push_back(
        Drop{DropExpansion(std::move(paths), pattern_, decodable_), std::move(firstAppended)});
    turn_.start();
}

void DropAdder::runTurn() {
    QElapsedTimer clock;
    clock.start();
    std::vector<EntryPath> found;
    // run when the turn ends, so what the turn adds after a first entry is in the list
    // by then: a start of the last entry would send the sequence back to the top
    std::vector<std::pair<std::function<void(int)>, int>> firstEntries;
    while (!drops_.empty() && clock.elapsed() < kTurnMs) {
        found.clear();
        Drop& drop = drops_.front();
        const bool more = drop.expansion.step(found);
        if (!found.empty() && drop.firstAppended)
            firstEntries.emplace_back(std::exchange(drop.firstAppended, nullptr),
                                      playlist_.count());
        if (!more) drops_.pop_front();
        if (!appendAll(found)) {
            dropPending();
            break;
        }
    }
    if (drops_.empty()) turn_.stop();
    for (auto& [firstAppended, index] : firstEntries) {
        if (index < playlist_.count()) firstAppended(index);
    }
}

bool DropAdder::appendAll(std::vector<EntryPath>& entries) {
    for (EntryPath& entry : entries) {
        if (!playlist_.appendEntry(std::move(entry.directory), std::move(entry.fileName)))
            return false;
    }
    return true;
}

void DropAdder::dropPending() {
    drops_.clear();
    turn_.stop();
}

}  // namespace wavelon
