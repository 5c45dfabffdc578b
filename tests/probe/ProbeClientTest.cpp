/*
 * Runs ProbeClient against real child programs: PROBE_PROGRAM for ordinary probing, FAULTY_PROBE
 * where a test needs a fault or the request log. Most tests go through probeNow(), which turns the
 * callback into a blocking call. SetUp() names the log in PROBE_REQUEST_LOG before a client
 * exists, so that the programs inherit it. requestsFor() and startedPrograms() read that log back,
 * which tells a kept answer from a new probe and a reused program from a new one.
 */
#include "engine/probe/ProbeClient.h"

#include "TestMedia.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace wavelon {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// what a test may wait for an answer that is no fault's
constexpr auto kPatient = 60000ms;

// the defaults but for the wall-clock time; a spinning file is stopped sooner
ProbeLimits limits(std::chrono::milliseconds timeout = kPatient) {
    ProbeLimits limits;
    limits.timeout = timeout;
    return limits;
}

// One second of CPU time stops a spinning file quickly, while the wall-clock limit stays at
// kPatient, so that it is not the timeout that ends the probe.
ProbeLimits spinLimits() {
    ProbeLimits spin = limits();
    spin.cpuSecondsPerFile = 1;
    return spin;
}

// Blocks until the callback has come, so the promise it refers to on this stack stays alive. The
// callback has to come exactly once: without it get() would wait for ever, and a second
// set_value() would throw. As this thread is blocked, a callback that comes after probe() has
// returned must run on another one.
ProbeResult probeNow(ProbeClient& client, const std::string& path) {
    std::promise<ProbeResult> answer;
    client.probe(path,
                 [&](const std::string&, const ProbeResult& result) { answer.set_value(result); });
    return answer.get_future().get();
}

std::string describe(const ProbeResult& result) {
    return "outcome " + std::to_string(int(result.outcome)) + ": " + result.reason;
}

class ProbeClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/probe-test-XXXXXX";
        ASSERT_TRUE(::mkdtemp(pattern));
        dir_ = pattern;
        log_ = dir_ + "/requests.log";
        ::setenv("PROBE_REQUEST_LOG", log_.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("PROBE_REQUEST_LOG");
        fs::remove_all(dir_);
    }

    std::string tone(const std::string& name, const testmedia::ToneTags& tags = {}) {
        const std::string path = dir_ + "/" + name;
        testmedia::writeTone(path, 1.0, 440, tags);
        return path;
    }
    // Writes the whole string, zero bytes included, and replaces a file of that name. The MIDI
    // test needs the first, the test of kept answers the second.
    std::string file(const std::string& name, const std::string& bytes) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // The process ids in the order the programs started; 8 is the length of "started ". A log that
    // does not exist yet gives an empty list.
    std::vector<std::string> startedPrograms() const {
        std::ifstream log(log_);
        std::vector<std::string> pids;
        for (std::string line; std::getline(log, line);) {
            if (line.rfind("started ", 0) == 0) pids.push_back(line.substr(8));
        }
        return pids;
    }
    // Compares whole lines, so a path that merely begins with this one does not count. The faulty
    // program logs a path before it opens the file, so a probe that hangs is counted too.
    int requestsFor(const std::string& path) const {
        std::ifstream log(log_);
        int count = 0;
        for (std::string line; std::getline(log, line);) count += line == path;
        return count;
    }

    std::string dir_;
    // Lies inside dir_, which is new for each test, so no test sees the requests of another.
    std::string log_;
};

TEST_F(ProbeClientTest, PlayableFilesGiveTheirFacts) {
    ProbeClient client(limits(), PROBE_PROGRAM);
    const struct {
        const char* name;
        const char* type;
        int32_t bitRate;  // 0: any above 0; below 0: any
    } cases[] = {
        {"tone.wav", "audio/x-wav", 1411200},
        {"tone.mp3", nullptr, 0},
        {"tone.mid", "audio/midi", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProbeResult result = probeNow(client, tone(c.name, {"노래 제목", "부른 이", "(c)"}));
        ASSERT_EQ(result.outcome, ProbeOutcome::Ok) << describe(result);
        // A null type leaves the type unchecked, as for tone.mp3.
        if (c.type) {
            EXPECT_EQ(result.facts.type, c.type);
        }
        EXPECT_EQ(result.facts.title, "노래 제목");
        // The tone is written one second long; 900 to 1100 ms pass, because encoded formats need
        // not keep the length exactly.
        EXPECT_NEAR(result.facts.lengthMs, 1000, 100);
        EXPECT_GE(result.facts.channels, 1);
        if (c.bitRate > 0) {
            EXPECT_EQ(result.facts.bitRate, c.bitRate);
        } else if (c.bitRate == 0) {
            EXPECT_GT(result.facts.bitRate, 0);
        }
    }
}

TEST_F(ProbeClientTest, FilesThatCannotPlayFailWithTheirReasonAndCause) {
    ProbeClient client(limits(), PROBE_PROGRAM);
    // A folder with a media file's name exists, yet it is expected to fail as Missing, just like a
    // path with nothing there.
    fs::create_directory(dir_ + "/folder.mp3");
    const std::string damaged = dir_ + "/damaged.flac";
    testmedia::writeDamagedFlac(damaged);
    const struct {
        std::string path;
        PlaybackFailure cause;
    } cases[] = {
        {dir_ + "/missing.wav", PlaybackFailure::Missing},
        {file("words.mp3", std::string(4000, 'x')), PlaybackFailure::NotMedia},
        {dir_ + "/folder.mp3", PlaybackFailure::Missing},
        {damaged, PlaybackFailure::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const ProbeResult result = probeNow(client, c.path);
        EXPECT_EQ(result.outcome, ProbeOutcome::Failed);
        EXPECT_FALSE(result.reason.empty());
        EXPECT_EQ(int(result.cause), int(c.cause)) << result.reason;
        // None of these files fails for want of a decoder, not even the damaged FLAC, so no
        // decoder may be named.
        EXPECT_TRUE(result.missingDecoder.empty()) << result.missingDecoder;
    }
    // what is kept is the whole answer
    const auto kept = client.cachedResult(damaged);
    // Stops here when nothing was kept, since the next line reads through the optional.
    ASSERT_TRUE(kept);
    EXPECT_EQ(int(kept->cause), int(PlaybackFailure::Damaged));
    // The same client must still give a good answer after four failures.
    EXPECT_EQ(probeNow(client, tone("after.wav")).outcome, ProbeOutcome::Ok);
}

// Each fault costs the probe program its life; the next file gets a fresh one.
TEST_F(ProbeClientTest, AFaultOfTheProbeFailsItsFileAndTheNextFileStillProbes) {
    // Each outcome must come from its own limit. A hanging file sleeps in pause() and uses no CPU
    // time, so only the wall clock can end it, and it gets a short 2 seconds. The others keep
    // kPatient, so that a Limit or Crashed cannot be a timeout that came first.
    const struct {
        const char* fault;
        ProbeOutcome outcome;
        std::chrono::milliseconds timeout;
    } cases[] = {
        {"fault:crash", ProbeOutcome::Crashed, kPatient},
        {"fault:spin", ProbeOutcome::Limit, kPatient},   // its CPU time per file
        {"fault:swell", ProbeOutcome::Limit, kPatient},  // its address space
        {"fault:hang", ProbeOutcome::Timeout, 2000ms},
    };
    const std::string good = tone("good.wav");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
#ifdef PROBE_WITHOUT_ADDRESS_LIMIT
        if (c.fault == std::string("fault:swell")) continue;  // no limit would stop it
#endif
        ProbeLimits given = spinLimits();
        given.timeout = c.timeout;
        ProbeClient client(given, FAULTY_PROBE);
        const ProbeResult result = probeNow(client, file("bad.mp3", c.fault));
        EXPECT_EQ(result.outcome, c.outcome) << describe(result);
        // A fault is kept as the file's answer in the same way as a success.
        EXPECT_EQ(client.cachedResult(dir_ + "/bad.mp3")->outcome, c.outcome);
        // The same client is asked again after its program died, so it has to start another by
        // itself.
        const ProbeResult next = probeNow(client, good);
        EXPECT_EQ(next.outcome, ProbeOutcome::Ok) << describe(next);
    }
}

// A MIDI file whose track ends in a system byte spins GStreamer's MIDI parser.
TEST_F(ProbeClientTest, AFileThatSpinsTheParserFailsAndThePlayerGoesOn) {
    ProbeClient client(spinLimits(), PROBE_PROGRAM);
    // The length is given because the bytes contain zeros; without it the string would end after
    // "MThd". The header chunk takes 8 + 6 bytes and the track chunk 8 + 2, which makes 24.
    const std::string spin("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\2\0\xf8", 24);
    const ProbeResult result = probeNow(client, file("spin.mid", spin));
    // Only Ok is ruled out; which kind of failure ends the probe is left open.
    EXPECT_NE(result.outcome, ProbeOutcome::Ok) << describe(result);
    EXPECT_EQ(probeNow(client, tone("next.wav")).outcome, ProbeOutcome::Ok);
}

TEST_F(ProbeClientTest, AnUnchangedFileIsAnsweredFromWhatIsKept) {
    // The faulty program serves here for its log; until the last step it probes the file for real.
    ProbeClient client(limits(), FAULTY_PROBE);
    const std::string path = tone("kept.wav");
    EXPECT_FALSE(client.cachedResult(path));
    ASSERT_EQ(probeNow(client, path).outcome, ProbeOutcome::Ok);
    ASSERT_EQ(client.cachedResult(path)->outcome, ProbeOutcome::Ok);
    EXPECT_EQ(probeNow(client, path).outcome, ProbeOutcome::Ok);
    // Two probes were answered but the program saw one request, so the second answer was the kept
    // one.
    EXPECT_EQ(requestsFor(path), 1);

    // the same bytes with a new modification time, then other bytes of another size
    fs::last_write_time(path, fs::last_write_time(path) + 10s);
    // The new time alone makes the kept answer stale, though the bytes are equal, so the next
    // probe reaches the program and the count goes from 1 to 2.
    EXPECT_FALSE(client.cachedResult(path));
    EXPECT_EQ(probeNow(client, path).outcome, ProbeOutcome::Ok);
    EXPECT_EQ(requestsFor(path), 2);
    testmedia::writeTone(path, 0.5);
    EXPECT_FALSE(client.cachedResult(path));
    EXPECT_EQ(probeNow(client, path).outcome, ProbeOutcome::Ok);
    EXPECT_EQ(requestsFor(path), 3);

    // a file that became a hostile one is no longer what was kept
    file("kept.wav", "fault:crash");
    EXPECT_EQ(probeNow(client, path).outcome, ProbeOutcome::Crashed);
}

TEST_F(ProbeClientTest, WithoutItsProgramEveryFileFails) {
    // A program that cannot be started must still lead to a callback, or probeNow() would never
    // return. The reason has to name the program.
    ProbeClient client(limits(), dir_ + "/no-such-probe");
    const ProbeResult result = probeNow(client, tone("any.wav"));
    EXPECT_EQ(result.outcome, ProbeOutcome::Failed);
    EXPECT_NE(result.reason.find("no-such-probe"), std::string::npos) << result.reason;
}

// idleEnd is how long the program may wait for a file before it is ended; 0ms ends it as soon as
// it waits.
ProbeLimits idleLimits(std::chrono::milliseconds idleEnd) {
    ProbeLimits idle = limits();
    idle.idleEnd = idleEnd;
    return idle;
}

TEST_F(ProbeClientTest, AnIdleProgramEnds_AndTheNextFileStartsAnotherThatAnswersIt) {
    ProbeClient client(idleLimits(100ms), FAULTY_PROBE);
    ASSERT_EQ(probeNow(client, tone("first.wav")).outcome, ProbeOutcome::Ok);
    const std::vector<std::string> before = startedPrograms();
    ASSERT_EQ(before.size(), 1u);
    // This entry in /proc stays until the ended process has been reaped, so its disappearance
    // shows that the client collected its child as well.
    const fs::path first = "/proc/" + before[0];
    const auto patience = std::chrono::steady_clock::now() + kPatient;
    while (fs::exists(first) && std::chrono::steady_clock::now() < patience)
        std::this_thread::sleep_for(10ms);
    ASSERT_FALSE(fs::exists(first)) << "the idle program did not end";

    const ProbeResult result = probeNow(client, tone("second.wav", {"둘째", "", ""}));
    ASSERT_EQ(result.outcome, ProbeOutcome::Ok) << describe(result);
    EXPECT_EQ(result.facts.title, "둘째");
    const std::vector<std::string> after = startedPrograms();
    // Exactly one more start: the first file's program was ended, and the second file needed only
    // one new one.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NE(after[1], before[0]);
}

// Ended as soon as it waits, the program is ended while files are being asked for, one
// after the other and several at once: each is answered all the same.
TEST_F(ProbeClientTest, FilesAskedForWhileTheIdleProgramEnds_AreAnswered) {
    ProbeClient client(idleLimits(0ms), FAULTY_PROBE);
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i) paths.push_back(tone("tone" + std::to_string(i) + ".wav"));
    // The first six files go one after the other, so each request may meet a program that is just
    // ending.
    for (int i = 0; i < 6; ++i) {
        const ProbeResult result = probeNow(client, paths[std::size_t(i)]);
        EXPECT_EQ(result.outcome, ProbeOutcome::Ok) << describe(result);
    }
    // Has its full size before the first probe, because the callbacks refer into it while later
    // files are still being asked for.
    std::vector<std::promise<ProbeResult>> answers(6);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        client.probe(paths[6 + i], [&answers, i](const std::string&, const ProbeResult& result) {
            answers[i].set_value(result);
        });
    }
    for (auto& answer : answers) {
        const ProbeResult result = answer.get_future().get();
        EXPECT_EQ(result.outcome, ProbeOutcome::Ok) << describe(result);
    }
    // More than one start shows that the idle end really came between the files; with a single
    // program the test would have proved nothing.
    EXPECT_GT(startedPrograms().size(), 1u);
}

// Closing the player while a probe waits on a stuck file must not wait for its timeout.
TEST_F(ProbeClientTest, ClosingEndsAProbeInFlightWithoutItsCallback) {
    const std::string path = file("stuck.mp3", "fault:hang");
    bool called = false;
    {
        // The inner block destroys the client while the probe hangs. With a timeout of an hour, a
        // destructor that waited for it would hold the test up for that long.
        ProbeClient client(limits(std::chrono::hours(1)), FAULTY_PROBE);
        client.probe(path, [&](const std::string&, const ProbeResult&) { called = true; });
        const auto patience = std::chrono::steady_clock::now() + kPatient;
        // Waits until the program has logged the path, so that the client is closed with the probe
        // under way and not merely queued.
        while (requestsFor(path) == 0 && std::chrono::steady_clock::now() < patience)
            std::this_thread::sleep_for(10ms);
        ASSERT_GT(requestsFor(path), 0) << "the probe was never asked";
    }
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace wavelon
