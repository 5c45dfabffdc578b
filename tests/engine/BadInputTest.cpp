// Sources that cannot play raise one clipFailed with their cause and leave the engine
// ready for the next one.
#include "EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace wavelon::enginetest {
namespace {

namespace fs = std::filesystem;

// One row of the table below. The path comes from a function because the rows are built before a
// test runs, while the file has to be made in that test's scratch directory.
struct BadSource {
    std::string name;
    std::function<std::string(const std::string& dir)> make;  // returns the path to play
    PlaybackFailure cause;
};

// Lets a failing test print the row's name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const BadSource& c) { return out << c.name; }

std::string writeFile(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string randomBytes(size_t count) {
    // A fixed seed gives the same bytes on every run, so whether they happen to look like media
    // cannot change between runs.
    std::mt19937 generator(7);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = char(generator());
    return bytes;
}

class BadInputTest : public EngineTest, public ::testing::WithParamInterface<BadSource> {};

TEST_P(BadInputTest, RaisesOneFailureWithItsCause_ThenTheNextPathPlays) {
    const std::string path = GetParam().make(scratchDir());
    engine.setPath(path);
    engine.start();
    // never from inside start: the listener starts the next entry from its handler
    EXPECT_TRUE(listener.events.empty());
    // Returns at the first event; the further 300 ms then give a second one time to show up, which
    // the count of exactly one would catch.
    ASSERT_TRUE(runUntil([&] { return !listener.events.empty(); }, 3000));
    runFor(300);
    // ASSERT, not EXPECT: the lines below index the first event.
    ASSERT_EQ(listener.events.size(), 1u);
    EXPECT_EQ(listener.events[0].kind, EngineEvent::Failed);
    EXPECT_EQ(listener.events[0].location, path);
    // Compared as ints so that a mismatch prints two numbers, next to the engine's own message.
    EXPECT_EQ(int(listener.events[0].cause), int(GetParam().cause)) << engine.lastError();
    EXPECT_EQ(engine.playState(), PlayState::Stopped);
    EXPECT_FALSE(engine.lastError().empty());
    EXPECT_EQ(engine.positionMs(), 0);
    EXPECT_EQ(engine.lengthMs(), 0);
    EXPECT_TRUE(engine.canStart());

    // The same engine goes on to a good file, which shows that the failure left nothing behind;
    // the successful start must also clear the error text.
    ASSERT_TRUE(startAndOpen(mediaFile("wav")));
    EXPECT_TRUE(engine.lastError().empty());
}

// The last argument turns each row's name into part of the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sources, BadInputTest,
    ::testing::Values(
        BadSource{"MissingFile", [](const std::string& dir) { return dir + "/none.mp3"; },
                  PlaybackFailure::Missing},
        BadSource{"EmptyFile",
                  [](const std::string& dir) { return writeFile(dir + "/empty.mp3", ""); },
                  PlaybackFailure::NotMedia},
        BadSource{"RandomBytesAsMp3",
                  [](const std::string& dir) {
                      return writeFile(dir + "/noise.mp3", randomBytes(64 * 1024));
                  },
                  PlaybackFailure::NotMedia},
        BadSource{"RandomBytesAsWma",
                  [](const std::string& dir) {
                      return writeFile(dir + "/noise.wma", randomBytes(64 * 1024));
                  },
                  PlaybackFailure::NotMedia},
        BadSource{"TextAsMidi",
                  [](const std::string& dir) {
                      // The four bytes after MThd, " but", read as a chunk length of 0x20627574,
                      // far beyond the file's 21 bytes.
                      return writeFile(dir + "/text.mid", "MThd but nothing else");
                  },
                  PlaybackFailure::NotMedia},
        BadSource{"RiffMidiWithoutData",
                  [](const std::string& dir) {
                      // The length 12 is given because the literal holds zero bytes, at which a
                      // plain conversion would stop. The RIFF size of 4 covers just the RMID type,
                      // leaving no chunk after it.
                      return writeFile(dir + "/hollow.rmi", std::string("RIFF\x04\0\0\0RMID", 12));
                  },
                  PlaybackFailure::NotMedia},
        BadSource{"FlacWhoseParserFailsToDecodeIt",
                  [](const std::string& dir) {
                      testmedia::writeDamagedFlac(dir + "/damaged.flac");
                      return dir + "/damaged.flac";
                  },
                  PlaybackFailure::Damaged},
        BadSource{"Directory", [](const std::string& dir) { return dir; },
                  PlaybackFailure::Missing},
        BadSource{"EmptyMetafile",
                  [](const std::string& dir) { return writeFile(dir + "/empty.ram", ""); },
                  PlaybackFailure::Missing},
        BadSource{"MetafileOfRemoteAndMissingEntries",
                  [](const std::string& dir) {
                      // An rtsp entry is not counted as a stream that failed: with no local file
                      // found either, the cause is Missing. The .invalid domain is reserved and
                      // does not resolve.
                      return writeFile(dir + "/far.rmm",
                                       "rtsp://example.invalid/a.rm\nmissing.ra\n");
                  },
                  PlaybackFailure::Missing},
        // nothing listens on the discard port of this machine
        BadSource{"StreamNoOneServes",
                  [](const std::string&) { return std::string("http://127.0.0.1:9/live"); },
                  PlaybackFailure::StreamUnavailable},
        BadSource{"MetafileOfAStreamNoOneServes",
                  [](const std::string& dir) {
                      // The same unserved address, reached through a metafile: the cause has to be
                      // that of the stream, not of the list.
                      return writeFile(dir + "/radio.ram", "http://127.0.0.1:9/live\r\n");
                  },
                  PlaybackFailure::StreamUnavailable},
        BadSource{"MetafileListingAMetafile",
                  [](const std::string& dir) {
                      // The inner list names a file that would play, so Missing shows that a
                      // metafile inside a metafile is not followed.
                      writeFile(dir + "/inner.ram", mediaFile("mp3") + "\n");
                      return writeFile(dir + "/outer.ram", "inner.ram\n");
                  },
                  PlaybackFailure::Missing}),
    [](const auto& info) { return info.param.name; });

using AwkwardInputTest = EngineTest;

TEST_F(AwkwardInputTest, NamesWithSpacesQuotesAndKorean_Play) {
    // In a URI an unescaped # starts a fragment and % an escape, so the path plays only if it is
    // converted properly; the listener must still get it back unchanged.
    const std::string path = scratchDir() + "/it's \"한글\" 100% #1.mp3";
    fs::copy_file(mediaFile("mp3"), path);
    ASSERT_TRUE(startAndOpen(path)) << engine.lastError();
    EXPECT_EQ(listener.events.front().location, path);
}

TEST_F(AwkwardInputTest, TruncatedMp3_PlaysWhatIsThereAndCloses) {
    const std::string path = scratchDir() + "/cut.mp3";
    const testmedia::Bytes whole = testmedia::readBytes(mediaFile("mp3", 2));
    // Keeps half the file and 77 bytes more: of 32000 bytes, 16077 stay. The end of the copy lies
    // inside the file from 153 bytes up.
    testmedia::writeBytes(
        path, testmedia::Bytes(whole.begin(), whole.begin() + long(whole.size() / 2) + 77));
    ASSERT_TRUE(startAndOpen(path));
    EXPECT_TRUE(waitForClose());
    EXPECT_TRUE(startAndOpen(mediaFile("wav")));
}

TEST_F(AwkwardInputTest, FileRemovedWhilePlaying_EndsWithoutHanging) {
    const std::string path = scratchDir() + "/gone.mp3";
    // A copy is played, so that removing it leaves the shared media file for other tests.
    fs::copy_file(mediaFile("mp3", 2), path);
    ASSERT_TRUE(startAndOpen(path));
    fs::remove(path);
    // On Linux a removed file stays readable while it is open, so the clip may well play to its
    // end; the test asks just that the engine stops in time.
    EXPECT_TRUE(runUntil([&] { return engine.playState() == PlayState::Stopped; }, 4000));
    EXPECT_TRUE(startAndOpen(mediaFile("wav")));
}

// A clip that breaks after it opened is closed, so that the play list moves on.
class FailingStreamTest : public EngineTest {
protected:
    // identity passes buffers on and raises an error after 30 of them. sync=true holds the sink to
    // the clock, so the error falls after the opening and not in a rush at the start.
    FailingStreamTest() : EngineTest("identity error-after=30 ! fakesink sync=true") {}
};

TEST_F(FailingStreamTest, ClipFailingAfterItOpened_IsClosedOnce) {
    ASSERT_TRUE(startAndOpen(mediaFile("mp3", 3)));
    ASSERT_TRUE(waitForClose(2500));
    EXPECT_EQ(engine.playState(), PlayState::Stopped);
    // The break is reported as Closed, yet its reason can still be read here.
    EXPECT_FALSE(engine.lastError().empty());
    // Time for a second Closed to arrive, since the error and the stop that follows could each
    // report one.
    runFor(300);
    EXPECT_EQ(listener.count(EngineEvent::Closed), 1);
}

// Sets the rank of element factories for one test, so that GStreamer finds no decoder
// or no output of its own; restores them when it ends.
class FactoryRanks {
public:
    // Ranks belong to the process-wide registry, so a changed rank would otherwise carry over into
    // later tests. The reference taken in set() is given back here.
    ~FactoryRanks() {
        for (auto& [factory, rank] : saved_) {
            gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(factory), rank);
            gst_object_unref(factory);
        }
    }
    void set(GstElementFactory* factory, guint rank) {
        // Takes a reference of its own, because both callers drop theirs afterwards, and reads the
        // old rank before it is overwritten.
        saved_.emplace_back(GST_ELEMENT_FACTORY(gst_object_ref(factory)),
                            gst_plugin_feature_get_rank(GST_PLUGIN_FEATURE(factory)));
        gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(factory), rank);
    }
    void set(const char* name, guint rank) {
        GstElementFactory* factory = gst_element_factory_find(name);
        // A failed ASSERT leaves this function, not the calling test, which goes on with the rank
        // unchanged.
        ASSERT_NE(factory, nullptr) << name;
        set(factory, rank);
        gst_object_unref(factory);
    }
    // Every audio output drops out of the automatic choice.
    void hideAudioOutputs() {
        // The lowest rank as the minimum, so that outputs the automatic choice would pass over are
        // listed too.
        GList* sinks = gst_element_factory_list_get_elements(
            GST_ELEMENT_FACTORY_TYPE_SINK | GST_ELEMENT_FACTORY_TYPE_MEDIA_AUDIO, GST_RANK_NONE);
        for (GList* item = sinks; item; item = item->next)
            set(GST_ELEMENT_FACTORY(item->data), GST_RANK_NONE);
        // Frees the list together with its references; saved_ holds its own.
        gst_plugin_feature_list_free(sinks);
    }

private:
    std::vector<std::pair<GstElementFactory*, guint>> saved_;
};

// The one failure of a start, after the engine has stopped.
std::optional<PlaybackFailure> failureOfStart(GstPlaybackEngine& engine,
                                              RecordingListener& listener,
                                              const std::string& path) {
    // Clearing first lets a test call this again with the same listener, as the loop over two
    // formats does.
    listener.events.clear();
    engine.setPath(path);
    engine.start();
    runUntil([&] { return !listener.events.empty(); }, 4000);
    runFor(200);
    // No event in time, a second event or one of another kind all give nullopt, which equals no
    // cause and so fails the caller's comparison.
    if (listener.events.size() != 1 || listener.events[0].kind != EngineEvent::Failed)
        return std::nullopt;
    return listener.events[0].cause;
}

using NoDecoderTest = EngineTest;

TEST_F(NoDecoderTest, KnownTypeWithoutDecoder_FailsForWantOfADecoder) {
    const std::string wav = mediaFile("wav");  // made before its reader goes away
    FactoryRanks ranks;
    // The type is still recognised by its contents, but an element of rank NONE is not picked
    // automatically.
    ranks.set("wavparse", GST_RANK_NONE);
    EXPECT_EQ(failureOfStart(engine, listener, wav), PlaybackFailure::NoDecoder)
        << engine.lastError();
}

class UnreachableOutputTest : public EngineTest {
protected:
    // The socket path does not exist, so the sink is created but cannot connect.
    UnreachableOutputTest() : EngineTest("pulsesink server=unix:/nonexistent/wavelon/native") {}
};

TEST_F(UnreachableOutputTest, EveryStartFailsForWantOfOutput_AndTheEngineStaysUsable) {
    for (const char* extension : {"mp3", "wav"}) {
        EXPECT_EQ(failureOfStart(engine, listener, mediaFile(extension)), PlaybackFailure::NoOutput)
            << extension << ": " << engine.lastError();
        EXPECT_EQ(engine.playState(), PlayState::Stopped);
    }
}

// The platform's automatic output, when nothing answers, plays into a silent dummy.
class DefaultOutputTest : public EngineTest {
protected:
    DefaultOutputTest() : EngineTest("") {}
};

TEST_F(DefaultOutputTest,
       NoOutputAtAll_FailsInsteadOfPlayingSilence_ThenAnOutputThatAppearsIsUsed) {
    const std::string wav = mediaFile("wav");
    FactoryRanks ranks;
    ranks.hideAudioOutputs();
    EXPECT_EQ(failureOfStart(engine, listener, wav), PlaybackFailure::NoOutput)
        << engine.lastError();
    // A silent dummy would have moved the position on.
    EXPECT_EQ(engine.positionMs(), 0);

    // The engine is the one that has just failed, so this passes only if the output is looked for
    // afresh at the next start.
    ranks.set("fakeaudiosink", GST_RANK_PRIMARY + 1);  // an output turns up
    // Drops the NoOutput failure above, so that the count below covers the second start alone.
    listener.events.clear();
    EXPECT_TRUE(startAndOpen(wav)) << engine.lastError();
    EXPECT_EQ(listener.count(EngineEvent::Failed), 0);
}

using StaleFailureTest = EngineTest;

TEST_F(StaleFailureTest, StopBeforeTheFailureArrives_DropsIt) {
    engine.setPath(scratchDir() + "/none.mp3");
    engine.start();
    // Failures arrive later from the event loop, which has not run since start(), so this stop
    // comes before the failure can be delivered.
    engine.stop();
    runFor(300);
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(StaleFailureTest, NewStartBeforeTheFailureArrives_OnlyTheNewSourceIsHeardOf) {
    engine.setPath(scratchDir() + "/none.mp3");
    engine.start();
    // The missing file's failure is still pending here; it must be neither reported nor taken for
    // a failure of the new source.
    ASSERT_TRUE(startAndOpen(mediaFile("wav")));
    runFor(200);
    EXPECT_EQ(listener.count(EngineEvent::Failed), 0);
}

}  // namespace
}  // namespace wavelon::enginetest
