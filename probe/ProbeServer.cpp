/*
 * Runs the request loop of the probe process: one request line in, one answer out. The
 * out-of-memory handlers and the first CPU budget are set before the ready line invites requests,
 * and the budget is renewed after each answer.
 */
#include "probe/ProbeServer.h"

#include "engine/probe/ProbeExit.h"

#include <glib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>

namespace wavelon {
namespace {

// A write may take only part of the bytes or be interrupted, so the loop goes on from `written`.
bool writeAll(const std::string& bytes) {
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += std::size_t(n);
    }
    return true;
}

rlim_t cpuSecondsUsed() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return rlim_t(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + 1);
}

// GLib aborts when an allocation fails; at the address-space limit that is the limit
// speaking, not a crash, and the client is told so by the exit status
void onGLibMessage(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer data) {
    if ((level & G_LOG_LEVEL_ERROR) && message && std::strstr(message, "failed to allocate"))
        ::_exit(kProbeExitOutOfMemory);
    g_log_default_handler(domain, level, message, data);
}

}  // namespace

int serveProbes(const std::function<ProbeAnswer(const std::string& path)>& probe) {
    std::set_new_handler([] { ::_exit(kProbeExitOutOfMemory); });
    g_log_set_default_handler(onGLibMessage, nullptr);
    rlimit cpu{};
    ::getrlimit(RLIMIT_CPU, &cpu);
    const rlim_t perFile = cpu.rlim_cur;
    // Moves the soft limit on from the time used. With 10 s per file, 3 used and a hard limit of
    // 60, it becomes 13; past 50 used, it refuses.
    const auto budgetFile = [&] {
        if (perFile == RLIM_INFINITY) return true;
        const rlim_t used = cpuSecondsUsed();
        if (cpu.rlim_max != RLIM_INFINITY && used + perFile > cpu.rlim_max) return false;
        rlimit next{used + perFile, cpu.rlim_max};
        ::setrlimit(RLIMIT_CPU, &next);
        return true;
    };
    if (!budgetFile() || !writeAll(std::string(kProbeReadyLine) + '\n')) return kProbeExitRetired;
    for (std::string line; std::getline(std::cin, line);) {
        // An unreadable request is answered too, so the client is not left waiting.
        const auto path = parseRequest(line);
        const ProbeAnswer answer =
            path ? probe(*path) : ProbeAnswer{std::nullopt, "the request is unreadable"};
        if (!writeAll(answerLine(answer))) return 0;
        // Checked once the answer is out, so retiring loses no result.
        if (!budgetFile()) return kProbeExitRetired;
    }
    return 0;
}

}  // namespace wavelon
