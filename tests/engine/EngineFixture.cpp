/*
 * Runs the engine tests' waiting, media and recording. The waits turn Qt's event loop on the
 * test's own thread until a condition holds, bounded either by total time or by time without
 * progress, and the listener's record is what most conditions look at. Generated tones and scratch
 * directories live in one temporary directory shared by the whole test program. playToRaw combines
 * these parts with an engine of its own that writes decoded audio to a file.
 */
#include "EngineFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace wavelon::enginetest {

int RecordingListener::count(EngineEvent::Kind kind) const {
    return int(std::count_if(events.begin(), events.end(),
                             [kind](const EngineEvent& e) { return e.kind == kind; }));
}

// Reduces the events to lines that a test can compare in one go. Text and mute changes are left
// out, so they cannot disturb a comparison of clip order.
std::vector<std::string> RecordingListener::log() const {
    std::vector<std::string> lines;
    for (const EngineEvent& e : events) {
        switch (e.kind) {
            case EngineEvent::Opened:
                lines.push_back("open " + e.location);
                break;
            case EngineEvent::Closed:
                lines.push_back("close");
                break;
            case EngineEvent::Followed:
                lines.push_back("follow " + e.location);
                break;
            case EngineEvent::Failed:
                lines.push_back("fail " + e.location);
                break;
            case EngineEvent::TextsChanged:
            case EngineEvent::Mute:
                break;
        }
    }
    return lines;
}

// The condition is tested before the clock, so one that already holds succeeds whatever the
// timeout.
bool runUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents returns at once when nothing is pending; the short sleep keeps the loop
        // from taking a whole core.
        QThread::msleep(2);
    }
    return true;
}

void runFor(int ms) {
    runUntil([] { return false; }, ms);
}

// Any change of the progress value restarts the clock, even a step backwards, so a long clip may
// take its time and only a standstill longer than stallMs fails.
bool runWhileAdvancing(const std::function<bool()>& done, const std::function<int64_t()>& progress,
                       int stallMs) {
    int64_t last = progress();
    QElapsedTimer sinceChange;
    sinceChange.start();
    while (!done()) {
        if (const int64_t now = progress(); now != last) {
            last = now;
            sinceChange.restart();
        }
        if (sinceChange.elapsed() > stallMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

namespace {

// Created at first use and deleted with its contents when the program ends.
QTemporaryDir& mediaDir() {
    static QTemporaryDir dir;
    return dir;
}

}  // namespace

// Makes each tone once per program: 3 seconds of mp3 become tone-3000ms.mp3, and later calls
// return that path. Tests share the file, so they must not alter it.
std::string mediaFile(const std::string& extension, double seconds) {
    static std::map<std::string, std::string> made;
    const std::string name = "tone-" + std::to_string(int(seconds * 1000)) + "ms." + extension;
    auto found = made.find(name);
    if (found != made.end()) return found->second;
    const std::string path = mediaDir().filePath(QString::fromStdString(name)).toStdString();
    testmedia::writeTone(path, seconds, 440, kTags);
    return made.emplace(name, path).first->second;
}

// A file that cannot be opened gives an empty string, not an error.
std::string bytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The count rises with each call, so no two callers get the same directory.
std::string scratchDir() {
    static int count = 0;
    const QString path = mediaDir().filePath(QStringLiteral("scratch-%1").arg(++count));
    QDir().mkpath(path);
    return path.toStdString();
}

RawPlay playToRaw(const std::string& convert, const std::string& first, const std::string& second) {
    const std::string raw = scratchDir() + "/out.raw";
    GstPlaybackEngine engine(convert + " ! filesink location=\"" + raw + "\"", {}, {},
                             kProbeProgram);
    RecordingListener listener;
    engine.setListener(&listener);
    engine.setPath(first);
    engine.start();
    engine.setPathAfterClip(second);
    // A joined pair closes once per clip, so with a second path the play is over only at the
    // second close.
    const int clips = second.empty() ? 1 : 2;
    const auto over = [&] {
        return listener.count(EngineEvent::Closed) >= clips ||
               listener.count(EngineEvent::Failed) > 0;
    };
    // a sound font loads slowly in a sanitized build, before anything is written
    runWhileAdvancing(
        over,
        [&] {
            // Until the sink has created the file its size counts as 0. Adding the number of
            // events makes an open or a close count as progress too.
            std::error_code error;
            const auto size = std::filesystem::file_size(raw, error);
            return int64_t(error ? 0 : size) + int64_t(listener.events.size());
        },
        30000);
    // The listener was declared after the engine and is destroyed before it, so it has to be
    // detached first.
    engine.setListener(nullptr);
    RawPlay play;
    // Asks again instead of using the wait's result: a play that stalled or failed reads as not
    // ended.
    play.ended = over() && listener.count(EngineEvent::Failed) == 0;
    play.log = listener.log();
    play.error = engine.lastError();
    if (std::filesystem::exists(raw)) play.bytes = testmedia::readBytes(raw);
    return play;
}

std::vector<int16_t> RawPlay::samples16() const {
    // Two bytes make a sample, low byte first: 0x34 0x12 gives 0x1234. An odd last byte is
    // dropped.
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(bytes[2 * i] | bytes[2 * i + 1] << 8);
    return samples;
}

bool EngineTest::startAndOpen(const std::string& path, int timeoutMs) {
    // Noted before the start, so opens of earlier clips in the same test do not count.
    const int before = listener.count(EngineEvent::Opened);
    engine.setPath(path);
    engine.start();
    return runUntil([&] { return listener.count(EngineEvent::Opened) > before; }, timeoutMs);
}

// Waits for a close delivered after this call; one already recorded is not counted, so call it
// while the clip is still playing.
bool EngineTest::waitForClose(int stallMs) {
    const int before = listener.count(EngineEvent::Closed);
    return runWhileAdvancing([&] { return listener.count(EngineEvent::Closed) > before; },
                             [&] { return int64_t(engine.positionMs()); }, stallMs);
}

}  // namespace wavelon::enginetest
