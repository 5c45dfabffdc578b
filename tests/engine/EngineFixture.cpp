/*
 * Keeps the Qt event loop turning while a test waits, and makes the tone files the tests play. The
 * helpers that open and close a clip read the listener's count first and then wait for it to grow,
 * so they can be used repeatedly in one test. Tones and scratch folders share one temporary
 * folder: a tone is written once and found again by its name, while a scratch folder is new at
 * each call.
 */
#include "EngineFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <map>

namespace wavelon::enginetest {

int RecordingListener::count(EngineEvent::Kind kind) const {
    return int(std::count_if(events.begin(), events.end(),
                             [kind](const EngineEvent& e) { return e.kind == kind; }));
}

bool runUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the time, so one that already holds succeeds without handling
    // a single event.
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents returns at once when nothing is pending, so this pause keeps the loop from
        // using up a core that the decoding threads need.
        QThread::msleep(2);
    }
    return true;
}

void runFor(int ms) {
    runUntil([] { return false; }, ms);
}

bool runWhileAdvancing(const std::function<bool()>& done, const std::function<int64_t()>& progress,
                       int stallMs) {
    int64_t last = progress();
    QElapsedTimer sinceChange;
    sinceChange.start();
    while (!done()) {
        // Any change counts as progress, a step backwards included, such as a position falling
        // back to 0.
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

QTemporaryDir& mediaDir() {
    // Created at first use and removed with its contents when the process ends.
    static QTemporaryDir dir;
    return dir;
}

}  // namespace

std::string mediaFile(const std::string& extension, double seconds) {
    static std::map<std::string, std::string> made;
    // The length is part of the name, so 1.5 seconds of mp3 becomes tone-1500ms.mp3 and does not
    // share a file with the tone of one second.
    const std::string name = "tone-" + std::to_string(int(seconds * 1000)) + "ms." + extension;
    auto found = made.find(name);
    if (found != made.end()) return found->second;
    const std::string path = mediaDir().filePath(QString::fromStdString(name)).toStdString();
    testmedia::writeTone(path, seconds, 440, kTags);
    return made.emplace(name, path).first->second;
}

std::string scratchDir() {
    static int count = 0;
    const QString path = mediaDir().filePath(QStringLiteral("scratch-%1").arg(++count));
    QDir().mkpath(path);
    return path.toStdString();
}

bool EngineTest::startAndOpen(const std::string& path, int timeoutMs) {
    const int before = listener.count(EngineEvent::Opened);
    engine.setPath(path);
    engine.start();
    return runUntil([&] { return listener.count(EngineEvent::Opened) > before; }, timeoutMs);
}

bool EngineTest::waitForClose(int stallMs) {
    // Only a close after this call counts. If the clip has closed already, the position stands
    // still and the wait fails after stallMs.
    const int before = listener.count(EngineEvent::Closed);
    return runWhileAdvancing([&] { return listener.count(EngineEvent::Closed) > before; },
                             [&] { return int64_t(engine.positionMs()); }, stallMs);
}

}  // namespace wavelon::enginetest
