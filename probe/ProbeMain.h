#pragma once

#include "probe/ProbeServer.h"

namespace wavelon {

// The probe process from its first line: one malloc arena, GStreamer set up with the
// decoders and elements the player uses, then serveProbes with `probe`.
int probeMain(int argc, char** argv,
              const std::function<ProbeAnswer(const std::string& path)>& probe);

}  // namespace wavelon
