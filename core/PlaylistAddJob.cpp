/*
 * Collects the wanted names first and then feeds them to Playlist::appendEntry in order; advance
 * and runToEnd are step with different limits, and next_ carries the position between calls.
 */
#include "core/PlaylistAddJob.h"

#include <limits>

#include "core/FileList.h"
#include "core/Playlist.h"

namespace wavelon {

PlaylistAddJob::PlaylistAddJob(Playlist& playlist, const FileList& files, bool onlySelected)
    : playlist_(playlist), directory_(files.path()) {
    const int rows = files.rowCount();
    for (int i = 0; i < rows; ++i) {
        if (!onlySelected || files.selected(i)) {
            names_.push_back(files.name(i));
        }
    }
}

bool PlaylistAddJob::step(std::size_t maxEntries) {
    for (std::size_t n = 0; n < maxEntries && !finished(); ++n) {
        // next_ moves only after a successful append, so appended() leaves out the refused name.
        // When the last name takes the last free row, finished() ends the loop first and
        // stoppedAtLimit_ stays false.
        if (!playlist_.appendEntry(directory_, names_[next_])) {
            stoppedAtLimit_ = true;
            break;
        }
        ++next_;
    }
    return !finished();
}

bool PlaylistAddJob::advance() {
    // a few dozen entries between two looks at the clock of whoever runs the job
    constexpr std::size_t kEntriesPerAdvance = 64;
    return step(kEntriesPerAdvance);
}

void PlaylistAddJob::runToEnd() { step(std::numeric_limits<std::size_t>::max()); }

bool PlaylistAddJob::finished() const { return stoppedAtLimit_ || next_ == names_.size(); }

}  // namespace wavelon
