#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace wavelon {

// One pipeline's state changes and seeks, run in order on a thread of their own: one that
// blocks (to NULL while a streaming thread is stuck holding its stream lock, an open()
// of a FIFO) blocks that thread, and the caller waits for it only so long.
class StateWorker {
public:
    StateWorker();
    // Joins the thread, which runs what is queued first: call it only when the last job
    // came back in time.
    ~StateWorker();
    StateWorker(const StateWorker&) = delete;
    StateWorker& operator=(const StateWorker&) = delete;

    // Runs `job` after those before it: its answer, or nullopt when `bound` passed first
    // (it goes on running, and so do the jobs after it).
    std::optional<bool> run(std::function<bool()> job, std::chrono::milliseconds bound);
    // No job runs or waits: one that went past its bound has come back since.
    bool idle() const;
    // Leaves the thread to run what is queued, then `last`, and to end on its own.
    void leave(std::function<void()> last);

private:
    struct Queue;
    std::shared_ptr<Queue> queue_;
    std::thread thread_;
};

}  // namespace wavelon
