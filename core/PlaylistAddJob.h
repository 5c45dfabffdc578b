#pragma once

#include "core/AddJob.h"

#include <cstddef>
#include <string>
#include <vector>

namespace wavelon {

class FileList;
class Playlist;

// Adds the rows of a file browser list to the play list, in slices, so that the UI can
// add thousands of files from its event loop without freezing the player.
//
// The constructor reads the file list once (its row count, its directory and the names
// to add), so changing the browser's directory while the job runs changes nothing of
// what it adds. Each appended entry causes entryAppended as usual. The play list must
// outlive the job; dropping the job cancels the rest of the add.
class PlaylistAddJob final : public AddJob {
public:
    PlaylistAddJob(Playlist& playlist, const FileList& files, bool onlySelected);

    // Appends up to `maxEntries` more entries. Returns true while entries remain to be
    // added; false once the job is finished (all added, or the play list is full).
    bool step(std::size_t maxEntries);
    void runToEnd();
    bool advance() override;

    bool finished() const;
    // The play list reached its limit before every row was added; the rest was skipped.
    bool stoppedAtLimit() const override { return stoppedAtLimit_; }
    std::size_t appended() const { return next_; }
    std::size_t total() const { return names_.size(); }

private:
    Playlist& playlist_;
    std::string directory_;
    std::vector<std::string> names_;
    std::size_t next_ = 0;
    bool stoppedAtLimit_ = false;
};

}  // namespace wavelon
