/*
 * Runs jobs one at a time on a single thread and lets the caller wait for each with a bound.
 * Everything shared lies in Queue under its mutex: callers push a job and signal `wake`, the
 * thread takes it out and runs it unlocked, and a job from run() stores its answer and signals
 * `done`. The thread ends either joined by the destructor or detached by leave().
 */
#include "engine/gst/StateWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace wavelon {

struct StateWorker::Queue {
    std::mutex mutex;
    std::condition_variable wake;  // a job came, or the end
    std::condition_variable done;  // a job answered
    std::deque<std::function<void()>> jobs;
    int unfinished = 0;
    bool ending = false;
};

StateWorker::StateWorker() : queue_(std::make_shared<Queue>()) {
    // the thread holds the queue itself: a thread left behind outlives this object
    thread_ = std::thread([queue = queue_] {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(queue->mutex);
                queue->wake.wait(lock, [&] { return !queue->jobs.empty() || queue->ending; });
                // Tested on the jobs, not on `ending`, so what is still queued runs before the
                // thread ends.
                if (queue->jobs.empty()) return;
                job = std::move(queue->jobs.front());
                queue->jobs.pop_front();
            }
            job();
        }
    });
}

StateWorker::~StateWorker() {
    if (!thread_.joinable()) return;  // left
    {
        std::lock_guard lock(queue_->mutex);
        queue_->ending = true;
    }
    queue_->wake.notify_all();
    thread_.join();
}

std::optional<bool> StateWorker::run(std::function<bool()> job, std::chrono::milliseconds bound) {
    // Shared with the job, which may write its result after run() has timed out and returned.
    auto answer = std::make_shared<std::optional<bool>>();
    std::unique_lock lock(queue_->mutex);
    // A plain pointer is enough, as the thread running the job holds the queue; a shared one would
    // make the queue own itself.
    queue_->jobs.push_back([queue = queue_.get(), answer, job = std::move(job)] {
        const bool result = job();
        {
            std::lock_guard lock(queue->mutex);
            *answer = result;
            // Counted down only after the answer, so idle() also sees a job that is running.
            --queue->unfinished;
        }
        queue->done.notify_all();
    });
    ++queue_->unfinished;
    queue_->wake.notify_all();
    // The wait frees the mutex for the thread. It tests this job's own answer, since earlier jobs
    // signal `done` too.
    queue_->done.wait_for(lock, bound, [&] { return answer->has_value(); });
    return *answer;
}

bool StateWorker::idle() const {
    std::lock_guard lock(queue_->mutex);
    return queue_->unfinished == 0;
}

void StateWorker::leave(std::function<void()> last) {
    {
        std::lock_guard lock(queue_->mutex);
        queue_->jobs.push_back(std::move(last));
        queue_->ending = true;
    }
    queue_->wake.notify_all();
    thread_.detach();
}

}  // namespace wavelon
