#pragma once

#include <string>

namespace wavelon {

// Where one play-list entry's file lies: the directory as the file browser reports it
// ("/" for the root, otherwise no trailing "/") and the bare file name.
struct EntryPath {
    std::string directory;
    std::string fileName;

    bool operator==(const EntryPath&) const = default;
};

}  // namespace wavelon
