#pragma once

#include "engine/probe/ProbeProtocol.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace wavelon {

enum class ProbeOutcome {
    Ok,       // the file prerolled: facts hold what it is
    Failed,   // the probe could not open or decode it (or the probe program cannot run)
    Crashed,  // the probe program died on it
    Limit,    // the probe program was stopped by its memory or CPU limit
    Timeout,  // no answer in time: the probe program was killed
};

struct ProbeResult {
    ProbeOutcome outcome = ProbeOutcome::Failed;
    ProbeFacts facts;    // for Ok
    std::string reason;  // for everything else, for the log
    // for Failed: as the probe program's answer gives them
    PlaybackFailure cause = PlaybackFailure::NotMedia;
    std::string missingDecoder{};
};

// What a probe program may spend on the files it is given.
struct ProbeLimits {
    // address space of the whole process; 0 for none
    uint64_t addressSpaceBytes = uint64_t(512) << 20;
    // CPU time for one file, and for the process until it is started anew
    int cpuSecondsPerFile = 3;
    int cpuSecondsPerProcess = 120;
    // wall-clock time for one answer, and for the program to get ready after its start
    std::chrono::milliseconds timeout{5000};
    std::chrono::milliseconds startTimeout{30000};
    // how long the program waits for the next file before it is ended, to give its
    // memory back while a song plays; the next file starts it again
    std::chrono::milliseconds idleEnd{45000};
};

}  // namespace wavelon
