#include "platform/desktop/PathAdder.h"

#include "core/Playlist.h"

#include <memory>

namespace wavelon {

namespace {

// What the follow-up needs to know of the job, which is gone by then.
struct PathsOutcome {
    int firstIndex = -1;
    bool finished = false;  // ran to its end or to the full list; not dropped by a clear
};

// The entries of one add(): each advance expands a folder, a list or a few hundred paths and
// appends what it found.
class PathsJob final : public AddJob {
public:
    PathsJob(Playlist& playlist, DropExpansion expansion, std::shared_ptr<PathsOutcome> outcome)
        : playlist_(playlist), expansion_(std::move(expansion)), outcome_(std::move(outcome)) {}

    bool advance() override {
        found_.clear();
        const bool more = expansion_.step(found_);
        if (!found_.empty() && outcome_->firstIndex < 0) outcome_->firstIndex = playlist_.count();
        for (EntryPath& entry : found_) {
            if (!playlist_.appendEntry(std::move(entry.directory), std::move(entry.fileName))) {
                stoppedAtLimit_ = true;
                outcome_->finished = true;
                return false;
            }
        }
        if (!more) outcome_->finished = true;
        return more;
    }
    bool stoppedAtLimit() const override { return stoppedAtLimit_; }
    bool waiting() const override { return expansion_.waiting(); }
    void setWake(std::function<void()> wake) override { expansion_.setWake(std::move(wake)); }

private:
    Playlist& playlist_;
    DropExpansion expansion_;
    std::shared_ptr<PathsOutcome> outcome_;
    std::vector<EntryPath> found_;
    bool stoppedAtLimit_ = false;
};

}  // namespace

PathAdder::PathAdder(AddQueue& queue, Playlist& playlist, std::function<void()> prepare,
                     MediaCheck decodable)
    : queue_(queue),
      playlist_(playlist),
      prepare_(std::move(prepare)),
      pattern_(registrationPattern()),
      decodable_(std::move(decodable)) {}

void PathAdder::add(std::vector<QByteArray> paths, std::function<void(int)> firstAppended) {
    if (paths.empty()) return;
    if (prepare_) prepare_();
    auto outcome = std::make_shared<PathsOutcome>();
    std::function<void()> done;
    if (firstAppended) {
        done = [this, outcome, firstAppended = std::move(firstAppended)] {
            if (outcome->finished && outcome->firstIndex >= 0 &&
                outcome->firstIndex < playlist_.count())
                firstAppended(outcome->firstIndex);
        };
    }
    queue_.add(std::make_unique<PathsJob>(playlist_,
                                          DropExpansion(std::move(paths), pattern_, decodable_,
                                                        remoteListFetcher(network_)),
                                          outcome),
               std::move(done));
}

}  // namespace wavelon
