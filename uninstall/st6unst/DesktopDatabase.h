#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace wavelon {

// A database of the desktop that installed files feed and a tool of the desktop
// generates: the MIME database from <data>/mime/packages/*.xml, the desktop database
// (which programs open which types) from <data>/applications/*.desktop.
struct DesktopDatabase {
    std::filesystem::path folder;  // what the tool is given
    const char* tool;              // found on PATH
    const char* builtMark;         // a file the tool writes there: the database was built

    bool operator==(const DesktopDatabase& other) const { return folder == other.folder; }
};

// The database that the installed file `entry` (a normalised path) feeds, if any.
std::optional<DesktopDatabase> databaseFedBy(const std::filesystem::path& entry);

}  // namespace wavelon
