#pragma once

#include "engine/probe/ProbeResult.h"

#include <sys/types.h>

#include <chrono>
#include <string>

namespace wavelon {

// One probe program at a time, started under its limits when a question needs it and
// started again after it died. Not thread-safe: one thread asks.
class ProbeProcess {
public:
    ProbeProcess(std::string program, ProbeLimits limits);
    ~ProbeProcess();

    ProbeProcess(const ProbeProcess&) = delete;
    ProbeProcess& operator=(const ProbeProcess&) = delete;

    // Blocks until the program answers, dies or runs out of time (then it is killed).
    ProbeResult ask(const std::string& path);

    // Starts the program unless it runs.
    void warmUp();

    // Ends the program if it runs; the next question starts it again.
    void stop();

    // Any thread: the question asked now, or the next one, ends at once, unanswered.
    void cancel();

private:
    enum class Exchange { Answered, Retired, Over };
    Exchange exchange(const std::string& path, ProbeResult& result);
    bool start(std::string& error);
    enum class Read { Line, Ended, TimedOut, TooLong, Cancelled };
    Read readLine(std::chrono::steady_clock::time_point deadline, std::string& line);
    void kill();
    ProbeResult deathOf();

    std::string program_;
    ProbeLimits limits_;
    pid_t pid_ = -1;
    int socket_ = -1;       // the program's standard input and output
    std::string received_;  // read past the last line
    int cancel_ = -1;       // an event file, readable once cancelled
};

}  // namespace wavelon
