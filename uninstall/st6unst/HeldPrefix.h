#pragma once

#include "uninstall/st6unst/FolderHandle.h"
#include "uninstall/st6unst/InstallLog.h"

#include <filesystem>
#include <string>

namespace wavelon {

// The install's prefix, opened once: every later step works relative to this folder,
// so a link put in its place, or in place of a folder above it, while the tool runs
// leads nowhere.
struct HeldPrefix {
    std::filesystem::path path;  // as the log records it, normalised
    FolderHandle folder;
    std::string error;  // set when it was not held: then nothing may be removed
};

// Opens the prefix that `read` names from "/" down, each component a real folder and
// never a link, and checks that the log read is the very file at `logPath` inside it
// (reached the same way), so that the log and the prefix belong together.
HeldPrefix holdPrefix(const InstallLogRead& read, const std::filesystem::path& logPath);

// Whether the prefix's path still leads, through no link, to the held folder; a prefix
// swapped for a link or another folder since it was held does not.
bool stillInPlace(const HeldPrefix& prefix);

}  // namespace wavelon
