// Reading and writing a full album (32,767 entries), in memory and through the file
// commands. Results go to bench-results/core_album.json unless --benchmark_out is given.

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/AlbumCommands.h"
#include "core/AlbumFile.h"
#include "core/Marquee.h"
#include "core/PlayInfo.h"
#include "core/Playlist.h"
#include "core/UniformRandom.h"
#include "platform/storage/PosixFileStore.h"
#include "tests/support/FakeMainWindow.h"
#include "tests/support/ScriptedEngine.h"

namespace wavelon {
namespace {

namespace fs = std::filesystem;
constexpr int kEntries = Playlist::kMaxEntries;

// Twelve tracks to a folder, numbered from 1: entry 25 is "Track 2 - Title.mp3" in "Album 2",
// since 25 / 12 is 2 and 25 % 12 + 1 is 2.
std::vector<EntryPath> fullAlbum() {
    std::vector<EntryPath> entries;
    entries.reserve(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        entries.push_back({"/home/user/Music/Album " + std::to_string(i / 12),
                           "Track " + std::to_string(i % 12 + 1) + " - Title.mp3"});
    }
    return entries;
}

// The core wired with a scripted engine, as the album commands need it.
struct Player {
    // The order of the members matters: each is built from ones declared above it, the sequencer
    // from all of them, so moving one up would hand over an object not yet constructed.
    testing::ScriptedEngine engine;
    testing::FakeMainWindow window;
    Playlist playlist{window};
    Marquee marquee{engine, playlist, window, window};
    UniformRandom random;
    PlayInfo sequencer{{engine, playlist, window, window, window, marquee, random}};
};

struct TempDir {
    TempDir() {
        // mkdtemp overwrites the six X in place with a unique suffix, so the pattern has to be a
        // writable string of its own.
        std::string pattern = (fs::temp_directory_path() / "wavelon-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

// Call it after the timing loop, when the iteration count is final; the library divides by the
// elapsed time, so 10 iterations in 2 s give 163,835 entries per second.
void setRate(benchmark::State& state) {
    state.counters["entries_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kEntries, benchmark::Counter::kIsRate);
}

void BM_ReadAlbumBytes(benchmark::State& state) {
    Player player;
    player.playlist.replaceEntries(fullAlbum());
    // Serialised once before the loop, so that only the parsing is timed.
    const std::string bytes = *writeAlbum(player.playlist);
    for (auto _ : state) {
        AlbumReadResult result = readAlbum(bytes);
        benchmark::DoNotOptimize(result);
    }
    setRate(state);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadAlbumBytes)->Unit(benchmark::kMillisecond);

void BM_WriteAlbumBytes(benchmark::State& state) {
    Player player;
    player.playlist.replaceEntries(fullAlbum());
    for (auto _ : state) {
        // Declared inside the loop, so freeing the bytes counts towards each iteration's time.
        std::optional<std::string> bytes = writeAlbum(player.playlist);
        benchmark::DoNotOptimize(bytes);
    }
    setRate(state);
}
BENCHMARK(BM_WriteAlbumBytes)->Unit(benchmark::kMillisecond);

// The whole open command: read the file, replace the list, reset and play.
void BM_OpenAlbumFile(benchmark::State& state) {
    PosixFileStore files;
    TempDir dir;
    const std::string path = (dir.path / "full.wvl").string();
    {
        // A separate player writes the file and is gone before the measured one exists, which
        // therefore gets its entries from the file alone.
        Player writer;
        writer.playlist.replaceEntries(fullAlbum());
        saveAlbum(files, path, writer.playlist);
    }
    Player player;
    for (auto _ : state) {
        if (openAlbum(files, path, player.playlist, player.sequencer) != AlbumOpenResult::Loaded) {
            state.SkipWithError("album did not load");
            break;
        }
        // Emptied after each open, so that the scripted engine's calls do not pile up over the
        // iterations.
        player.engine.calls.clear();
    }
    setRate(state);
}
BENCHMARK(BM_OpenAlbumFile)->Unit(benchmark::kMillisecond);

// The whole save command, with its sync to disk and rename.
void BM_SaveAlbumFile(benchmark::State& state) {
    PosixFileStore files;
    TempDir dir;
    const std::string path = (dir.path / "full.wvl").string();
    Player player;
    player.playlist.replaceEntries(fullAlbum());
    for (auto _ : state) {
        // From the second iteration on, the save replaces the file the one before it left.
        if (saveAlbum(files, path, player.playlist) != AlbumSaveResult::Saved) {
            state.SkipWithError("album was not saved");
            break;
        }
    }
    setRate(state);
}
BENCHMARK(BM_SaveAlbumFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wavelon

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    bool outGiven = false;
    for (char* a : args) {
        // rfind from position 0 matches only at the start, and the "=" keeps
        // --benchmark_out_format=json from counting as an output file.
        outGiven = outGiven || std::string(a).rfind("--benchmark_out=", 0) == 0;
    }
    // args keeps a pointer into this string, so it must outlive the calls below.
    std::string out = std::string("--benchmark_out=") + WAVELON_BENCH_RESULTS + "/core_album.json";
    if (!outGiven) {
        args.push_back(out.data());
    }
    // Initialize takes the count by pointer because it removes the options it recognises.
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
