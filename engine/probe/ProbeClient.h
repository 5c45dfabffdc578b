#pragma once

#include "engine/probe/ProbeResult.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace wavelon {

class ProbeProcess;

// The probe program installed beside the running program: wavelon-probe.
std::string probeProgramBesideThisOne();

// Asks a probe program, on a thread of its own, what local files are before anything of
// the player opens them: a file the program crashes, spins or swells on costs the
// program, never the player. The program is started at once, started again whenever it
// dies, and ended after a while without a file (ProbeLimits::idleEnd) until the next.
// Results are kept for the run, per path, size, modification time and inode, so a file
// changed since is asked about anew.
class ProbeClient {
public:
    // Called on the client's thread, never inside probe(); post it on to where it belongs.
    using Done = std::function<void(const std::string& path, const ProbeResult& result)>;

    explicit ProbeClient(ProbeLimits limits = {},
                         std::string program = probeProgramBesideThisOne());
    // Kills the program; callbacks not called by then are never called.
    ~ProbeClient();

    ProbeClient(const ProbeClient&) = delete;
    ProbeClient& operator=(const ProbeClient&) = delete;

    // The file's result, from what is kept when the file is unchanged, else from the
    // program, before what was asked earlier and is still waiting.
    void probe(const std::string& path, Done done);

    // The result kept for the file as it is now; nullopt when it is still to be probed.
    // Costs one stat, so it is fine on the UI thread.
    std::optional<ProbeResult> cachedResult(const std::string& path) const;

private:
    struct Stamp {
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t size = 0;
        int64_t modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Kept {
        Stamp stamp;
        ProbeResult result;
    };
    struct Job {
        std::string path;
        std::vector<Done> done;
    };

    static std::optional<Stamp> stampOf(const std::string& path);
    std::optional<ProbeResult> keptFor(const std::string& path, const Stamp& stamp) const;
    void keep(const std::string& path, const Stamp& stamp, const ProbeResult& result);
    std::deque<Job>::iterator queued(const std::string& path);
    void run();
    // asked: the program was asked, not what is kept
    ProbeResult answer(const std::string& path, bool& asked);

    std::unique_ptr<ProbeProcess> process_;  // the worker's alone
    const std::chrono::milliseconds idleEnd_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool closing_ = false;
    std::deque<Job> jobs_;
    std::optional<Job> current_;  // being answered by the worker
    std::map<std::string, Kept> kept_;
    std::deque<std::string> keptOrder_;  // oldest first, to bound what is kept
    std::thread worker_;
};

}  // namespace wavelon
