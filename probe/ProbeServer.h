#pragma once

#include "engine/probe/ProbeProtocol.h"

#include <functional>
#include <string>

namespace wavelon {

// Answers requests on standard input with lines on standard output until the input ends
// (then returns 0), or until the CPU time the process was given runs short (then it
// returns kProbeExitRetired after its last answer, for the client to start a fresh one).
// Each file gets the CPU time the process was started with as its soft limit, counted
// from where the process stands, so earlier files do not eat a later one's time.
// Out of memory, the process exits with kProbeExitOutOfMemory.
int serveProbes(const std::function<ProbeAnswer(const std::string& path)>& probe);

}  // namespace wavelon
