#pragma once

#include <string>
#include <vector>

namespace wavelon {

// File-name patterns ("*.flac") of the formats beyond the player's own types whose
// container and sound the installed plug-ins take apart and decode, in the order of the
// table of file types.
// Reads the plug-in registry (initialising GStreamer if need be); runs no pipeline.
std::vector<std::string> decodedFormatPatterns();

}  // namespace wavelon
