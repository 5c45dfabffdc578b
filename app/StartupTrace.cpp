#include "app/StartupTrace.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace wavelon {
namespace {

double secondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The process's start in clock ticks since boot: field 22 of /proc/self/stat, after the
// command name in parentheses (which may hold blanks).
long long startTicks() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    const char* field = text.c_str() + close + 2;  // field 3, the state
    for (int i = 3; i < 22 && *field; ++i) {
        while (*field && *field != ' ') ++field;
        while (*field == ' ') ++field;
    }
    return *field ? std::atoll(field) : -1;
}

// Seconds from the process's start to now. The kernel gives the start only in whole
// clock ticks (10 ms); until the first window the process computes nearly all the
// time, so its CPU time places the start within that tick.
double secondsSinceStart() {
    const double cpu = secondsOf(CLOCK_PROCESS_CPUTIME_ID);
    const long long ticks = startTicks();
    const long perSecond = sysconf(_SC_CLK_TCK);
    if (ticks < 0 || perSecond <= 0) return cpu;
    const double latest = secondsOf(CLOCK_BOOTTIME) - double(ticks) / double(perSecond);
    const double earliest = latest - 1.0 / double(perSecond);
    return cpu < earliest ? earliest : (cpu > latest ? latest : cpu);
}

struct Origin {
    bool enabled = false;
    double monotonicStart = 0;  // the process's start on the monotonic clock
};

const Origin& origin() {
    static const Origin value = [] {
        Origin o;
        const char* variable = std::getenv("WAVELON_STARTUP_TRACE");
        o.enabled = variable != nullptr && *variable != '\0';
        if (o.enabled) o.monotonicStart = secondsOf(CLOCK_MONOTONIC) - secondsSinceStart();
        return o;
    }();
    return value;
}

// taken while the program is loaded, before main
const Origin& loadTimeOrigin = origin();

}  // namespace

void traceStartup(const char* phase) {
    const Origin& o = origin();
    if (!o.enabled) return;
    const double ms = (secondsOf(CLOCK_MONOTONIC) - o.monotonicStart) * 1000.0;
    std::fprintf(stderr, "startup %s %.1f\n", phase, ms);
}

}  // namespace wavelon
