// Formats beyond the listed types: whatever the installed plug-ins decode plays with
// its tags and its file's average bit rate, and the type finder, not the name, tells
// a playable file.
#include "EngineFixture.h"

#include "engine/gst/DecodedFormats.h"
#include "engine/gst/MediaProbe.h"

#include <algorithm>

#include <filesystem>
#include <fstream>

namespace wavelon::enginetest {
namespace {

class DecodedFormatTest : public EngineTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(DecodedFormatTest, PlaysWithItsTags_AndTheFilesAverageBitRate) {
    const std::string path = mediaFile(GetParam());
    ASSERT_TRUE(startAndOpen(path)) << engine.lastError();
    ASSERT_TRUE(runUntil([&] { return engine.lengthMs() > 0 && !engine.clipAuthor().empty(); }));
    EXPECT_TRUE(engine.isStereo());
    EXPECT_EQ(engine.clipTitle(), kTags.title);
    EXPECT_EQ(engine.clipAuthor(), kTags.artist);
    const double average =
        double(std::filesystem::file_size(path)) * 8 / (engine.lengthMs() / 1000.0);
    EXPECT_NEAR(engine.bitRate(), average, average * 0.05);
    ASSERT_TRUE(waitForClose());
    EXPECT_EQ(listener.count(EngineEvent::Closed), 1);
}

INSTANTIATE_TEST_SUITE_P(Decoded, DecodedFormatTest,
                         ::testing::Values("flac", "ogg", "opus", "m4a"),
                         [](const auto& info) { return info.param; });

struct ProbeCase {
    const char* name;
    std::string content;  // "" : copied from the tone of the extension in `tone`
    const char* tone;
    bool plays;
};

TEST(MediaProbeTest, TheContentDecides_NotTheName) {
    const std::string dir = scratchDir();
    const ProbeCase cases[] = {
        {"no-extension", "", "flac", true},
        {"vorbis.dat", "", "ogg", true},
        {"aac.mp3", "", "m4a", true},
        {"listed.wav", "", "wav", true},
        {"text.flac", "just some words, not music\n", nullptr, false},
        {"empty.ogg", std::string(), nullptr, false},
        {"zeros.m4a", std::string(20000, '\0'), nullptr, false},
        // a metafile plays what it lists
        {"radio.ram", "# station\r\nhttp://radio.example:8000/live\r\n", nullptr, true},
        {"nowhere.ram", "rtsp://radio.example/live\r\nmissing.ra\r\n", nullptr, false},
    };
    for (const ProbeCase& c : cases) {
        const std::string path = dir + "/" + c.name;
        if (c.tone)
            std::filesystem::copy_file(mediaFile(c.tone), path);
        else
            std::ofstream(path, std::ios::binary) << c.content;
        EXPECT_EQ(gstreamerPlays(path), c.plays) << c.name;
    }
    EXPECT_FALSE(gstreamerPlays(dir + "/missing.flac"));
    EXPECT_FALSE(gstreamerPlays(dir));
}

// The file browsers offer what the plug-ins installed here decode: the four formats the
// tests above play, and none that lacks its decoder.
TEST(DecodedFormatPatternsTest, NameTheFormatsThatPlayHere) {
    const std::vector<std::string> patterns = decodedFormatPatterns();
    for (const char* played : {"*.flac", "*.ogg", "*.opus", "*.m4a"})
        EXPECT_NE(std::find(patterns.begin(), patterns.end(), played), patterns.end()) << played;
    GstRegistry* registry = gst_registry_get();
    GstPluginFeature* wavpack = gst_registry_lookup_feature(registry, "wavpackdec");
    const bool listsWavpack = std::find(patterns.begin(), patterns.end(), "*.wv") != patterns.end();
    EXPECT_EQ(listsWavpack, wavpack != nullptr);
    if (wavpack != nullptr) gst_object_unref(wavpack);
}

}  // namespace
}  // namespace wavelon::enginetest
