/*
 * Runs a separate probe program under resource limits and asks it about one file at a time over a
 * socket pair. A question goes from ask to exchange, which starts the program if none runs, sends
 * the path as one line and waits in readLine for the answer line. pid_ and socket_ are set
 * together in start and reset together in kill and deathOf, so a negative pid_ means there is
 * nothing to signal or reap. A program that answers out of form or too late is killed, and the
 * next question starts another.
 */
#include "engine/probe/ProbeProcess.h"

#include "engine/probe/ProbeExit.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

namespace wavelon {
namespace {

using Clock = std::chrono::steady_clock;

// A stream socket may take only part of the bytes, so the loop goes on from the first unsent one.
// After false the request may be half delivered.
bool sendAll(int socket, const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        // MSG_NOSIGNAL: a dead probe must not take the player down with SIGPIPE
        const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += std::size_t(n);
    }
    return true;
}

int remainingMs(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? int(left.count()) : 0;
}

ProbeResult result(ProbeOutcome outcome, std::string reason) {
    return ProbeResult{outcome, {}, std::move(reason)};
}

}  // namespace

ProbeProcess::ProbeProcess(std::string program, ProbeLimits limits)
    : program_(std::move(program)), limits_(limits), cancel_(::eventfd(0, EFD_CLOEXEC)) {
#ifdef WAVELON_PROBE_NO_ADDRESS_LIMIT
    // Zero makes start skip RLIMIT_AS, whatever limit the caller gave.
    limits_.addressSpaceBytes = 0;
#endif
}

ProbeProcess::~ProbeProcess() {
    kill();
    ::close(cancel_);
}

void ProbeProcess::warmUp() {
    // A failed start is not reported here: pid_ is negative again, so the next question retries
    // and returns the error.
    std::string ignored;
    if (pid_ < 0) start(ignored);
}

void ProbeProcess::stop() { kill(); }

void ProbeProcess::cancel() {
    const uint64_t one = 1;
    (void)!::write(cancel_, &one, sizeof one);
}

ProbeResult ProbeProcess::ask(const std::string& path) {
    ProbeResult answer;
    // a program that retired before the question is started anew, once
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (exchange(path, answer) != Exchange::Retired) break;
        // Kept only if the second attempt retires too; otherwise the next exchange overwrites it.
        answer = result(ProbeOutcome::Crashed, "the probe program ended without an answer");
    }
    return answer;
}

ProbeProcess::Exchange ProbeProcess::exchange(const std::string& path, ProbeResult& answer) {
    std::string error;
    if (pid_ < 0 && !start(error)) {
        answer = result(ProbeOutcome::Failed, "the probe program cannot run: " + error);
        return Exchange::Over;
    }
    // Taken after the start, so the start's own time does not shorten the wait for the answer.
    const auto deadline = Clock::now() + limits_.timeout;
    std::string line;
    // A program that ended while idle shows up here or as Read::Ended below; its exit status
    // decides between asking again and giving up.
    if (!sendAll(socket_, requestLine(path))) {
        answer = deathOf();
        return answer.outcome == ProbeOutcome::Ok ? Exchange::Retired : Exchange::Over;
    }
    switch (readLine(deadline, line)) {
        case Read::Line:
            break;
        case Read::Ended:
            answer = deathOf();
            // Ok stands for the retirement here: it took no file with it
            return answer.outcome == ProbeOutcome::Ok ? Exchange::Retired : Exchange::Over;
        case Read::TimedOut:
            // Without the kill, a late answer would be read as the answer to the next question.
            kill();
            answer = result(ProbeOutcome::Timeout,
                            "no answer within " + std::to_string(limits_.timeout.count()) + " ms");
            return Exchange::Over;
        case Read::TooLong:
            kill();
            answer = result(ProbeOutcome::Failed, "the probe program's answer is too long");
            return Exchange::Over;
        case Read::Cancelled:
            kill();
            answer = result(ProbeOutcome::Failed, "cancelled");
            return Exchange::Over;
    }
    const auto parsed = parseAnswer(line);
    if (!parsed) {
        kill();
        answer = result(ProbeOutcome::Failed, "the probe program's answer is unreadable");
    } else if (parsed->facts) {
        answer = ProbeResult{ProbeOutcome::Ok, *parsed->facts, {}};
    } else {
        answer = ProbeResult{
            ProbeOutcome::Failed, {}, parsed->failure, parsed->cause, parsed->missingDecoder};
    }
    return Exchange::Answered;
}

ProbeProcess::Read ProbeProcess::readLine(Clock::time_point deadline, std::string& line) {
    for (;;) {
        // Buffered bytes come first: one recv can bring more than a line, and the rest stays for
        // the next call.
        if (const auto end = received_.find('\n'); end != std::string::npos) {
            line = received_.substr(0, end);
            received_.erase(0, end + 1);
            return Read::Line;
        }
        // Tested only while no line is complete: with 65536 bytes buffered one more read of up to
        // 4096 follows, with 65537 the answer is given up.
        if (received_.size() > kMaxAnswerBytes) return Read::TooLong;
        pollfd waiting[] = {{socket_, POLLIN, 0}, {cancel_, POLLIN, 0}};
        const int ready = ::poll(waiting, 2, remainingMs(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) return Read::TimedOut;
        // Cancelling wins over bytes that arrived at the same moment.
        if (waiting[1].revents & POLLIN) return Read::Cancelled;
        char buffer[4096];
        const ssize_t n = ::recv(socket_, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        // Bytes left without a closing LF are no line; both callers go on to deathOf to learn how
        // the program ended.
        if (n <= 0) return Read::Ended;
        received_.append(buffer, std::size_t(n));
    }
}

bool ProbeProcess::start(std::string& error) {
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        error = std::strerror(errno);
        return false;
    }
    // Carries the errno of a failed execv. A successful one closes the write end through
    // O_CLOEXEC, so the parent reads end of file instead of a code.
    int execError[2];
    if (::pipe2(execError, O_CLOEXEC) != 0) {
        error = std::strerror(errno);
        ::close(pair[0]);
        ::close(pair[1]);
        return false;
    }
    // everything the child needs is made before fork: after it, only system calls
    const rlimit noCore{0, 0};
    const rlimit memory{limits_.addressSpaceBytes, limits_.addressSpaceBytes};
    // Soft limit, then hard limit: with the defaults SIGXCPU comes at 3 seconds of CPU time and
    // SIGKILL at 120. A process may raise its own soft limit as far as the hard one.
    const rlimit cpu{rlim_t(limits_.cpuSecondsPerFile), rlim_t(limits_.cpuSecondsPerProcess)};
    char* const argv[] = {program_.data(), nullptr};

    const pid_t pid = ::fork();
    if (pid == 0) {
        // The signal mask survives fork and exec, so a signal blocked in the asking thread would
        // stay blocked in the program.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::setrlimit(RLIMIT_CORE, &noCore);
        if (limits_.addressSpaceBytes > 0) ::setrlimit(RLIMIT_AS, &memory);
        ::setrlimit(RLIMIT_CPU, &cpu);
        ::dup2(pair[1], STDIN_FILENO);
        ::dup2(pair[1], STDOUT_FILENO);
        // the player's other files stay the player's
        ::close_range(3, ~0u, CLOSE_RANGE_CLOEXEC);
        ::execv(argv[0], argv);
        const int code = errno;
        (void)!::write(execError[1], &code, sizeof code);
        ::_exit(127);
    }
    // Saved first, because the close calls may change errno.
    const int forkError = errno;
    ::close(pair[1]);
    ::close(execError[1]);
    if (pid < 0) {
        ::close(pair[0]);
        ::close(execError[0]);
        error = std::strerror(forkError);
        return false;
    }
    // This read ends only because the parent has closed its own copy of the write end.
    int code = 0;
    ssize_t n;
    while ((n = ::read(execError[0], &code, sizeof code)) < 0 && errno == EINTR) {
    }
    ::close(execError[0]);
    // Set before the checks below, since readLine, kill and deathOf work on these members. Bytes
    // left from an earlier program are dropped, or they could be taken for this one's ready line.
    pid_ = pid;
    socket_ = pair[0];
    received_.clear();
    if (n == sizeof code) {
        kill();
        error = program_ + ": " + std::strerror(code);
        return false;
    }
    std::string line;
    const Read read = readLine(Clock::now() + limits_.startTimeout, line);
    // A cancellation during this wait also ends here, reported as a program that did not get
    // ready.
    if (read != Read::Line || line != kProbeReadyLine) {
        // deathOf reaps the program and resets pid_, so after it the kill below does nothing; in
        // the other cases the kill ends a program that may still run.
        const ProbeResult death = read == Read::Ended ? deathOf() : ProbeResult{};
        kill();
        error = program_ + (read == Read::Ended ? " ended at its start: " + death.reason
                                                : std::string(" did not get ready"));
        return false;
    }
    return true;
}

// Waits for the killed child so that no zombie stays behind. With no program running it does
// nothing, so callers need not check.
void ProbeProcess::kill() {
    if (pid_ < 0) return;
    ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    ::close(socket_);
    pid_ = -1;
    socket_ = -1;
}

// Sends no signal, only waits: it is for a program whose end of the socket has closed, and pid_
// must be set.
ProbeResult ProbeProcess::deathOf() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    ::close(socket_);
    pid_ = -1;
    socket_ = -1;
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        // the kernel's signals for the CPU limit: the soft one, then the hard one
        if (signal == SIGXCPU || signal == SIGKILL)
            return result(ProbeOutcome::Limit, "the probe program ran out of CPU time");
        return result(ProbeOutcome::Crashed,
                      std::string("the probe program died of ") + strsignal(signal));
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // This Ok has empty facts and only tells exchange that the program retired; ask does not hand
    // it out.
    if (code == kProbeExitRetired) return result(ProbeOutcome::Ok, {});
    if (code == kProbeExitOutOfMemory)
        return result(ProbeOutcome::Limit, "the probe program ran out of memory");
    return result(ProbeOutcome::Crashed,
                  "the probe program ended with status " + std::to_string(code));
}

}  // namespace wavelon
