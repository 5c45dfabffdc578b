// The engine against its goals: start to clipOpened for local files, how long the UI
// thread spends inside start and stop, and CPU and peak memory while playing beside a
// bare gst-launch-1.0 playbin on the same file. Run by engine_bench.sh, which provides
// the sound server and the media; figures go to bench-results/engine.json.
//
// Environment: WAVELON_BENCH_MEDIA (folder with tone.mp3, tone.wav, tone.wma,
// tone.mid, and song.mp3 for the CPU figures), WAVELON_BENCH_SECONDS (play time, 60).
#include "engine/gst/GstPlaybackEngine.h"

#include <benchmark/benchmark.h>
#include <gst/gst.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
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

// VmHWM of a process in MB; writing 5 to clear_refs starts the peak over.
double peakResidentMb(const std::string& pid) {
    std::ifstream status("/proc/" + pid + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    }
    return 0;
}

void resetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

double secondsOf(const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; }

// CPU of this process while the engine plays, as percent of one core.
void BM_EnginePlayingCpu(benchmark::State& state) {
    for (auto _ : state) {
        GstPlaybackEngine engine;
        OpenCounter listener;
        engine.setListener(&listener);
        engine.setPath(mediaPath("song.mp3"));
        resetPeakResident();
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        const auto started = std::chrono::steady_clock::now();
        engine.start();
        idleFor(playSeconds() * 1000);
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        engine.stop();
        if (listener.opened != 1) state.SkipWithError("the song did not play");
        const double cpu = secondsOf(after.ru_utime) + secondsOf(after.ru_stime) -
                           secondsOf(before.ru_utime) - secondsOf(before.ru_stime);
        state.SetIterationTime(wall);
        state.counters["cpu_percent"] = 100 * cpu / wall;
        state.counters["peak_rss_mb"] = peakResidentMb("self");
    }
}
BENCHMARK(BM_EnginePlayingCpu)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

// The same file through gst-launch-1.0 playbin on the default sink, for comparison.
void BM_BarePlaybinCpu(benchmark::State& state) {
    for (auto _ : state) {
        gchar* uri = gst_filename_to_uri(mediaPath("song.mp3").c_str(), nullptr);
        const std::string uriArgument = std::string("uri=") + uri;
        g_free(uri);
        std::vector<std::string> arguments = {"gst-launch-1.0", "-q", "playbin", uriArgument};
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        const auto started = std::chrono::steady_clock::now();
        if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start gst-launch-1.0");
            break;
        }
        QThread::sleep(unsigned(playSeconds()));
        const double peak = peakResidentMb(std::to_string(pid));
        kill(pid, SIGINT);
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.SetIterationTime(wall);
        state.counters["cpu_percent"] =
            100 * (secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime)) / wall;
        state.counters["peak_rss_mb"] = peak;
    }
}
BENCHMARK(BM_BarePlaybinCpu)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

// After the CPU figures: a MIDI start loads a large sound font, which would stand in
// their peak memory.
void BM_StartToClipOpened(benchmark::State& state, const std::string& file) {
    GstPlaybackEngine engine;
    OpenCounter listener;
    engine.setListener(&listener);
    engine.setPath(mediaPath(file));
    double longestStartMs = 0;
    double longestStopMs = 0;
    for (auto _ : state) {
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
BENCHMARK_CAPTURE(BM_StartToClipOpened, mp3, std::string("tone.mp3"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_StartToClipOpened, wav, std::string("tone.wav"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_StartToClipOpened, wma, std::string("tone.wma"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_StartToClipOpened, mid, std::string("tone.mid"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
}  // namespace wavelon

int main(int argc, char** argv) {
    gst_init(&argc, &argv);
    QCoreApplication app(argc, argv);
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
