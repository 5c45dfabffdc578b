#pragma once

#include "engine/probe/ProbeProtocol.h"

#include <string>

namespace wavelon {

// Opens the path as the player would (the same source resolution, playbin and the
// engine's own elements, a fake sink for the output), waits for it to preroll, reads what
// it is, and takes the pipeline down again. Needs GStreamer initialised and the engine's
// elements registered.
ProbeAnswer probeFile(const std::string& path);

}  // namespace wavelon
