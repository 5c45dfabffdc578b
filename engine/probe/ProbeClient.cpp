#include "engine/probe/ProbeClient.h"

#include "engine/probe/ProbeProcess.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace wavelon {
namespace {

// results kept for the run; far more than a list plays through, bounded for a hostile one
constexpr std::size_t kMaxKept = 8192;

}  // namespace

std::string probeProgramBesideThisOne() {
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "wavelon-probe";
    std::string path(self, std::size_t(n));
    return path.substr(0, path.rfind('/') + 1) + "wavelon-probe";
}

ProbeClient::ProbeClient(ProbeLimits limits, std::string program)
    : process_(std::make_unique<ProbeProcess>(std::move(program), limits)),
      idleEnd_(limits.idleEnd),
      worker_([this] { run(); }) {}

ProbeClient::~ProbeClient() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    process_->cancel();
    wake_.notify_all();
    worker_.join();
}

void ProbeClient::probe(const std::string& path, Done done) {
    {
        std::lock_guard lock(mutex_);
        if (current_ && current_->path == path) {
            current_->done.push_back(std::move(done));
            return;
        }
        if (const auto job = queued(path); job != jobs_.end()) {
            Job urgent = std::move(*job);
            jobs_.erase(job);
            urgent.done.push_back(std::move(done));
            jobs_.push_front(std::move(urgent));
        } else {
            jobs_.push_front(Job{path, {}});
            jobs_.front().done.push_back(std::move(done));
        }
    }
    wake_.notify_all();
}

std::optional<ProbeResult> ProbeClient::cachedResult(const std::string& path) const {
    const auto stamp = stampOf(path);
    if (!stamp) return std::nullopt;
    std::lock_guard lock(mutex_);
    return keptFor(path, *stamp);
}

std::optional<ProbeClient::Stamp> ProbeClient::stampOf(const std::string& path) {
    struct stat facts {};
    if (::stat(path.c_str(), &facts) != 0) return std::nullopt;
    return Stamp{uint64_t(facts.st_dev), uint64_t(facts.st_ino), int64_t(facts.st_size),
                 int64_t(facts.st_mtim.tv_sec) * 1000000000 + facts.st_mtim.tv_nsec};
}

std::optional<ProbeResult> ProbeClient::keptFor(const std::string& path, const Stamp& stamp) const {
    const auto found = kept_.find(path);
    if (found == kept_.end() || !(found->second.stamp == stamp)) return std::nullopt;
    return found->second.result;
}

void ProbeClient::keep(const std::string& path, const Stamp& stamp, const ProbeResult& result) {
    if (kept_.insert_or_assign(path, Kept{stamp, result}).second) keptOrder_.push_back(path);
    if (kept_.size() > kMaxKept) {
        kept_.erase(keptOrder_.front());
        keptOrder_.pop_front();
    }
}

std::deque<ProbeClient::Job>::iterator ProbeClient::queued(const std::string& path) {
    return std::find_if(jobs_.begin(), jobs_.end(),
                        [&](const Job& job) { return job.path == path; });
}

void ProbeClient::run() {
    // started at once, so the first file does not wait for GStreamer's start in it
    process_->warmUp();
    const auto asked = [this] { return closing_ || !jobs_.empty(); };
    for (;;) {
        std::unique_lock lock(mutex_);
        if (!wake_.wait_for(lock, idleEnd_, asked)) {
            // a file asked for meanwhile waits in jobs_ for the program started for it
            lock.unlock();
            process_->stop();
            lock.lock();
            wake_.wait(lock, asked);
        }
        if (closing_) return;
        current_ = std::move(jobs_.front());
        jobs_.pop_front();
        const std::string path = current_->path;
        lock.unlock();
        bool asked = false;
        const ProbeResult result = answer(path, asked);
        lock.lock();
        Job done = std::move(*current_);
        current_.reset();
        if (closing_) return;
        lock.unlock();
        for (const Done& call : done.done) {
            if (call) call(path, result);
        }
        // a program the file took down is started again for the next one, after this
        // file's answer went out: its failure is not held up by the start
        if (asked && result.outcome != ProbeOutcome::Failed) process_->warmUp();
    }
}

ProbeResult ProbeClient::answer(const std::string& path, bool& asked) {
    const auto stamp = stampOf(path);
    if (!stamp)
        return ProbeResult{
            ProbeOutcome::Failed, {}, "cannot read " + path, PlaybackFailure::Missing};
    {
        std::lock_guard lock(mutex_);
        if (auto kept = keptFor(path, *stamp)) return *kept;
    }
    asked = true;
    const ProbeResult result = process_->ask(path);
    std::lock_guard lock(mutex_);
    // kept under the stamp seen before: a file changed meanwhile is probed again
    keep(path, *stamp, result);
    return result;
}

}  // namespace wavelon
