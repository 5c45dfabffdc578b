// The engine against its goals: start to clipOpened for local files, how long the UI
// thread spends inside start and stop, and CPU and peak memory while playing MP3, WMA
// and MIDI beside a bare gst-launch-1.0 playbin on the same file, pair by pair. Run by
// engine_bench.sh, which provides the sound server and the media; figures go to
// bench-results/engine.json.
//
// The memory figure that counts is anonymous plus shared memory (RssAnon + RssShmem) at
// its peak: what the system cannot take back without swap. Resident-set size (VmHWM) is
// reported beside it; most of it is clean file pages the kernel drops when it needs to.
//
// Also the memory each clip leaves behind: 100 short clips of each type in a row; and the
// probe program's cost while it waits for the next file beside a bare playbin's peak,
// and the time to an answer from a program started for it beside one already running.
//
// Environment: WAVELON_BENCH_MEDIA (folder with tone.mp3, tone.wav, tone.wma,
// tone.mid, short.* of the same types, and song.mp3, song.wma, song.mid for the CPU
// figures),
// WAVELON_BENCH_SECONDS (play time, 60), WAVELON_BENCH_CLIPS (clips of each type, 100).
#include "engine/gst/GstPlaybackEngine.h"
#include "engine/probe/ProbeClient.h"

#include <benchmark/benchmark.h>
#include <gst/gst.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace wavelon {
namespace {

std::string mediaPath(const std::string& name) {
    const char* dir = std::getenv("WAVELON_BENCH_MEDIA");
    return std::string(dir ? dir : ".") + "/" + name;
}

int playSeconds() {
    const char* text = std::getenv("WAVELON_BENCH_SECONDS");
    return text ? std::max(1, std::atoi(text)) : 60;
}

// A new modification time: the probe's kept answer no longer holds for the file.
void touchFile(const std::string& path) {
    static long nanoseconds = 0;
    const timespec times[2] = {{0, UTIME_OMIT}, {1700000000, ++nanoseconds % 1000000000}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

class OpenCounter : public PlaybackListener {
public:
    void clipOpened(const std::string&, const std::string&) override { ++opened; }
    void clipClosed() override { ++closed; }
    void clipFailed(const std::string&, PlaybackFailure) override {}
    void clipTextsChanged() override {}
    void muteChanged(bool) override {}
    int opened = 0;
    int closed = 0;
};

bool runUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return done();
}

// Lets the event loop wait for work, as the player's does between timer ticks.
void idleFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Like runUntil, but idle between checks, so that the benchmark takes no CPU from the
// pipeline it waits for.
bool idleUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) idleFor(5);
    return done();
}

// The sum of the named fields (in KiB) of /proc/<pid>/status.
double statusKib(const std::string& pid, std::initializer_list<const char*> fields) {
    std::ifstream status("/proc/" + pid + "/status");
    std::string line;
    double sum = 0;
    while (std::getline(status, line)) {
        for (const char* field : fields) {
            if (line.rfind(field, 0) == 0) sum += std::atof(line.c_str() + std::strlen(field));
        }
    }
    return sum;
}

double anonymousKib(const std::string& pid) { return statusKib(pid, {"RssAnon:", "RssShmem:"}); }

// The processes a process started, from any of its threads (the engine forks its probe
// from a worker thread).
std::vector<std::string> childrenOf(const std::string& pid) {
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + pid + "/task", error)) {
        std::ifstream children(task.path() / "children");
        for (std::string child; children >> child;) found.push_back(child);
    }
    return found;
}

// The processes a process started (the engine's probe), and theirs.
std::vector<std::string> descendantsOf(const std::string& pid) {
    std::vector<std::string> found;
    for (const std::string& child : childrenOf(pid)) {
        found.push_back(child);
        for (std::string& further : descendantsOf(child)) found.push_back(std::move(further));
    }
    return found;
}

// What a process and the processes it started cost together: the system pays for both.
double familyAnonymousKib(const std::string& pid) {
    double sum = anonymousKib(pid);
    for (const std::string& child : descendantsOf(pid)) sum += anonymousKib(child);
    return sum;
}

// User and system CPU seconds a running process has used (fields 14 and 15 of its stat).
double cpuSecondsOf(const std::string& pid) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto afterName = line.rfind(')');
    if (afterName == std::string::npos) return 0;
    std::istringstream fields(line.substr(afterName + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; fields >> field && index <= 15; ++index) {
        if (index >= 14) ticks += std::atof(field.c_str());
    }
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// Anonymous and shared memory of this process, after the allocator has handed back what
// it holds free, so that what remains is memory still in use.
double anonymousInUseKib() {
    malloc_trim(0);
    return anonymousKib("self");
}

double secondsOf(const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; }

struct Usage {
    double cpuPercent = 0;       // of one core, over the wall time
    double anonPeakMib = 0;      // RssAnon + RssShmem, sampled over the run
    double residentPeakMib = 0;  // VmHWM
    bool ok = false;
};

// Runs a program for `seconds`, then measures it as it ends: CPU from its resource use,
// anonymous memory sampled every 50 ms from its start, VmHWM just before it is told to
// end; what it started (the probe) counted with it, but for the resident size.
Usage runAndMeasure(std::vector<std::string> arguments, int seconds = playSeconds()) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const auto started = std::chrono::steady_clock::now();
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {};
    const std::string pidText = std::to_string(pid);
    const auto end = started + std::chrono::seconds(seconds);
    Usage usage;
    while (std::chrono::steady_clock::now() < end) {
        usage.anonPeakMib = std::max(usage.anonPeakMib, familyAnonymousKib(pidText) / 1024);
        QThread::msleep(50);
    }
    usage.residentPeakMib = statusKib(pidText, {"VmHWM:"}) / 1024;
    double childCpuSeconds = 0;
    for (const std::string& child : descendantsOf(pidText)) childCpuSeconds += cpuSecondsOf(child);
    kill(pid, SIGINT);
    int status = 0;
    rusage resources{};
    wait4(pid, &status, 0, &resources);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    usage.cpuPercent =
        100 * (secondsOf(resources.ru_utime) + secondsOf(resources.ru_stime) + childCpuSeconds) /
        wall;
    usage.ok = usage.anonPeakMib > 0 && usage.residentPeakMib > 0;
    return usage;
}

std::string selfPath() {
    char path[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, size_t(length)) : std::string();
}

// The engine in a process of its own, so that what an earlier file type loaded (the
// sound font, ffmpeg's libraries) stays out of this one's peak; beside it, in the same
// run, the same file through a bare gst-launch-1.0 playbin on the default sink.
void BM_PlayingBesideBarePlaybin(benchmark::State& state, const std::string& file) {
    for (auto _ : state) {
        const Usage engine = runAndMeasure({selfPath(), "--play", mediaPath(file)});
        gchar* uri = gst_filename_to_uri(mediaPath(file).c_str(), nullptr);
        const std::string uriArgument = std::string("uri=") + uri;
        g_free(uri);
        const Usage floor =
            runAndMeasure({"/usr/bin/gst-launch-1.0", "-q", "playbin", uriArgument});
        if (!engine.ok || !floor.ok) {
            state.SkipWithError("a player did not run");
            break;
        }
        state.counters["cpu_percent"] = engine.cpuPercent;
        state.counters["floor_cpu_percent"] = floor.cpuPercent;
        state.counters["cpu_ratio"] = engine.cpuPercent / floor.cpuPercent;
        state.counters["anon_peak_mib"] = engine.anonPeakMib;
        state.counters["floor_anon_peak_mib"] = floor.anonPeakMib;
        state.counters["anon_ratio"] = engine.anonPeakMib / floor.anonPeakMib;
        state.counters["resident_peak_mib"] = engine.residentPeakMib;
        state.counters["floor_resident_peak_mib"] = floor.residentPeakMib;
    }
}
BENCHMARK_CAPTURE(BM_PlayingBesideBarePlaybin, mp3, std::string("song.mp3"))
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK_CAPTURE(BM_PlayingBesideBarePlaybin, wma, std::string("song.wma"))
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK_CAPTURE(BM_PlayingBesideBarePlaybin, mid, std::string("song.mid"))
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3);

// probed: the file's probe answer is kept from its first start, as for the path after a
// clip, which is probed when it is pushed; unprobed: the file changes before every start,
// as an entry the sequencer did not see coming (a double-click), so each start waits
// for its probe first
void BM_StartToClipOpened(benchmark::State& state, const std::string& file, bool probed) {
    GstPlaybackEngine engine({}, {}, {}, WAVELON_BENCH_PROBE);
    OpenCounter listener;
    engine.setListener(&listener);
    engine.setPath(mediaPath(file));
    double longestStartMs = 0;
    double longestStopMs = 0;
    for (auto _ : state) {
        if (!probed) touchFile(mediaPath(file));
        const int before = listener.opened;
        const auto started = std::chrono::steady_clock::now();
        engine.start();
        const auto returned = std::chrono::steady_clock::now();
        if (!runUntil([&] { return listener.opened > before; }, 5000)) {
            state.SkipWithError(("no clipOpened: " + engine.lastError()).c_str());
            break;
        }
        const auto opened = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(opened - started).count());
        longestStartMs = std::max(
            longestStartMs, std::chrono::duration<double, std::milli>(returned - started).count());
        const auto stopping = std::chrono::steady_clock::now();
        engine.stop();
        longestStopMs = std::max(longestStopMs, std::chrono::duration<double, std::milli>(
                                                    std::chrono::steady_clock::now() - stopping)
                                                    .count());
        // a clip plays a while before the next starts; caches that only last a moment
        // would flatter back-to-back starts
        idleFor(500);
    }
    state.counters["start_call_max_ms"] = longestStartMs;
    state.counters["stop_call_max_ms"] = longestStopMs;
}
BENCHMARK_CAPTURE(BM_StartToClipOpened, mp3, std::string("tone.mp3"), true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_StartToClipOpened, mp3_unprobed, std::string("tone.mp3"), false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_StartToClipOpened, wav, std::string("tone.wav"), true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_StartToClipOpened, wav_unprobed, std::string("tone.wav"), false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_StartToClipOpened, wma, std::string("tone.wma"), true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_StartToClipOpened, wma_unprobed, std::string("tone.wma"), false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_StartToClipOpened, mid, std::string("tone.mid"), true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_StartToClipOpened, mid_unprobed, std::string("tone.mid"), false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// What each clip leaves behind: the first clip of a type sets up what later ones share
// (plug-ins, the sound font), so the growth is measured from the first clip to the last.
void BM_GrowthPerClip(benchmark::State& state, const std::string& file) {
    const char* clipsText = std::getenv("WAVELON_BENCH_CLIPS");
    const int clips = clipsText ? std::max(2, std::atoi(clipsText)) : 100;
    for (auto _ : state) {
        GstPlaybackEngine engine({}, {}, {}, WAVELON_BENCH_PROBE);
        OpenCounter listener;
        engine.setListener(&listener);
        engine.setPath(mediaPath(file));
        double afterFirst = 0;
        for (int clip = 1; clip <= clips; ++clip) {
            engine.start();
            if (!idleUntil([&] { return listener.closed == clip; }, 10000)) {
                state.SkipWithError(("the clip did not end: " + engine.lastError()).c_str());
                return;
            }
            if (clip == 1) afterFirst = anonymousInUseKib();
        }
        const double afterLast = anonymousInUseKib();
        state.counters["first_clip_anon_mib"] = afterFirst / 1024;
        state.counters["growth_per_clip_kib"] = (afterLast - afterFirst) / (clips - 1);
    }
}
BENCHMARK_CAPTURE(BM_GrowthPerClip, mp3, std::string("short.mp3"))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_GrowthPerClip, wav, std::string("short.wav"))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_GrowthPerClip, wma, std::string("short.wma"))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_GrowthPerClip, mid, std::string("short.mid"))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// The probe programs running: the children of this process's threads.
// Request to answer, in ms; the file is touched first, so that no kept result answers it.
double probeMs(ProbeClient& client, const std::string& path, ProbeOutcome& outcome) {
    touchFile(path);
    std::promise<ProbeOutcome> answered;
    const auto asked = std::chrono::steady_clock::now();
    client.probe(path, [&](const std::string&, const ProbeResult& result) {
        answered.set_value(result.outcome);
    });
    outcome = answered.get_future().get();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked)
        .count();
}

// Pair by pair: the probe program's anonymous memory once it has answered a file (what
// its end gives back while a song plays) beside a bare playbin's peak on the same file,
// and the time to an answer from the program started again after its idle end beside
// the one from the program that runs.
void BM_ProbeIdleEnd(benchmark::State& state) {
    const std::string song = mediaPath("song.mp3");
    gchar* uri = gst_filename_to_uri(song.c_str(), nullptr);
    const std::string uriArgument = std::string("uri=") + uri;
    g_free(uri);
    for (auto _ : state) {
        ProbeLimits limits;
        limits.idleEnd = std::chrono::milliseconds(300);
        ProbeClient client(limits, WAVELON_BENCH_PROBE);
        ProbeOutcome first, warm, restarted;
        probeMs(client, song, first);  // the first file loads the plug-ins
        const double warmMs = probeMs(client, song, warm);
        const std::vector<std::string> running = childrenOf("self");
        const double idleKib = running.size() == 1 ? anonymousKib(running[0]) : 0;
        if (!idleUntil([] { return childrenOf("self").empty(); }, 10000)) {
            state.SkipWithError("the idle probe program did not end");
            break;
        }
        const double restartedMs = probeMs(client, song, restarted);
        const Usage floor =
            runAndMeasure({"/usr/bin/gst-launch-1.0", "-q", "playbin", uriArgument}, 5);
        if (first != ProbeOutcome::Ok || warm != ProbeOutcome::Ok ||
            restarted != ProbeOutcome::Ok || idleKib <= 0 || !floor.ok) {
            state.SkipWithError("a probe or the bare playbin failed");
            break;
        }
        state.counters["probe_idle_anon_mib"] = idleKib / 1024;
        state.counters["floor_anon_peak_mib"] = floor.anonPeakMib;
        state.counters["idle_anon_ratio"] = idleKib / 1024 / floor.anonPeakMib;
        state.counters["warm_answer_ms"] = warmMs;
        state.counters["restarted_answer_ms"] = restartedMs;
        state.counters["restart_ratio"] = restartedMs / warmMs;
    }
}
BENCHMARK(BM_ProbeIdleEnd)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(7);

}  // namespace
}  // namespace wavelon

// engine_bench --play <file>: plays the file through the engine until SIGINT ends it.
int playUntilInterrupted(const std::string& path) {
    signal(SIGINT, SIG_DFL);  // a shell's background job starts with it ignored
    wavelon::GstPlaybackEngine engine({}, {}, {}, WAVELON_BENCH_PROBE);
    engine.setPath(path);
    engine.start();
    return QCoreApplication::exec();
}

int main(int argc, char** argv) {
    wavelon::preferKoreanTagEncoding();
    gst_init(&argc, &argv);
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--play") return playUntilInterrupted(argv[2]);
    std::vector<char*> args(argv, argv + argc);
    bool outGiven = false;
    for (char* arg : args)
        outGiven = outGiven || std::string(arg).rfind("--benchmark_out=", 0) == 0;
    std::string out = std::string("--benchmark_out=") + WAVELON_BENCH_RESULTS + "/engine.json";
    if (!outGiven) args.push_back(out.data());
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
