/*
 * Wraps each batch of paths in a job for the add queue, which appends the entries later from its
 * timer. At every advance the job lets its expansion fill a buffer, then moves the buffer into the
 * play list.
 */
#include "platform/desktop/DropAdder.h"

#include "core/Playlist.h"
#include "platform/desktop/DropExpansion.h"

#include <memory>

namespace wavelon {

namespace {

// One drop's entries: each advance expands a folder, a list or a few hundred paths and
// appends what it found.
class DropJob final : public AddJob {
public:
    DropJob(Playlist& playlist, std::vector<QByteArray> paths, NamePattern pattern)
        : playlist_(playlist), expansion_(std::move(paths), std::move(pattern)) {}

    bool advance() override {
        // step() appends to the buffer, so entries left from the previous advance would be added a
        // second time.
        found_.clear();
        const bool more = expansion_.step(found_);
        for (EntryPath& entry : found_) {
            if (!playlist_.appendEntry(std::move(entry.directory), std::move(entry.fileName))) {
                // Set before returning false: the queue reads it to tell a full list, which ends
                // the waiting jobs too, from a job that ran out.
                stoppedAtLimit_ = true;
                return false;
            }
        }
        return more;
    }
    bool stoppedAtLimit() const override { return stoppedAtLimit_; }

private:
    Playlist& playlist_;
    DropExpansion expansion_;
    std::vector<EntryPath> found_;
    bool stoppedAtLimit_ = false;
};

}  // namespace

DropAdder::DropAdder(AddQueue& queue, Playlist& playlist, std::function<void()> prepare)
    : queue_(queue),
      playlist_(playlist),
      prepare_(std::move(prepare)),
      pattern_(QString::fromLatin1(kRegistrationPattern)) {}

void DropAdder::add(std::vector<QByteArray> paths) {
    if (paths.empty()) return;
    if (prepare_) prepare_();
    queue_.add(std::make_unique<DropJob>(playlist_, std::move(paths), pattern_));
}

}  // namespace wavelon
