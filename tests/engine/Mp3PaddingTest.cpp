// MP3s decoded through the engine to a file: the encoder's and the decoder's silence around the
// sound is cut, so a clip is as long as its source, starts at once and joins the next one without
// a gap; a file without a LAME tag stays as it is.
#include "EngineFixture.h"

#include <QTemporaryDir>

#include "engine/gst/MpegPaddingTrim.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace wavelon::enginetest {
namespace {

constexpr int kQuiet = 328;  // 1 % of full scale

struct Decoded {
    std::vector<int16_t> left;  // of 16-bit stereo
    size_t onset() const {
        const auto heard =
            std::find_if(left.begin(), left.end(), [](int16_t v) { return std::abs(v) >= kQuiet; });
        return size_t(heard - left.begin());
    }
    // the longest run of quiet samples between the first and the last sound
    size_t longestQuietRun() const {
        size_t longest = 0, run = 0;
        for (size_t i = onset(); i < left.size(); ++i) {
            run = std::abs(left[i]) < kQuiet ? run + 1 : 0;
            if (run > longest && i + 1 < left.size()) longest = run;
        }
        const size_t tail = run;  // quiet to the end is not a gap
        return longest == tail ? 0 : longest;
    }
};

// Each case runs on one MPEG decoder, ranked above the other while it runs: the player
// prefers mpg123, GStreamer alone FFmpeg's.
class Mp3PaddingTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        decoder_ = gst_registry_lookup_feature(gst_registry_get(), GetParam());
        if (!decoder_) GTEST_SKIP() << GetParam() << " is not installed";
        rank_ = gst_plugin_feature_get_rank(decoder_);
        gst_plugin_feature_set_rank(decoder_, GST_RANK_PRIMARY + 10);
    }
    void TearDown() override {
        if (!decoder_) return;
        gst_plugin_feature_set_rank(decoder_, rank_);
        gst_object_unref(decoder_);
    }

    std::string path(const char* name) const { return dir_.filePath(name).toStdString(); }

    // Plays `first`, followed by `second` if given, to 16-bit stereo.
    Decoded decode(const std::string& first, const std::string& second = {}) {
        const RawPlay play =
            playToRaw("audioconvert ! audio/x-raw,format=S16LE,channels=2", first, second);
        EXPECT_TRUE(play.ended) << play.error;
        const std::vector<int16_t> samples = play.samples16();
        Decoded decoded;
        for (size_t i = 0; i + 1 < samples.size(); i += 2) decoded.left.push_back(samples[i]);
        return decoded;
    }

    QTemporaryDir dir_;
    GstPluginFeature* decoder_ = nullptr;
    guint rank_ = 0;
};

TEST_P(Mp3PaddingTest, TaggedFilesDecodeAsLongAsTheirSourceAndStartAtOnce) {
    const struct {
        const char* name;
        int rate;
        int channels;
    } cases[] = {
        {"cbr.mp3", 44100, 2}, {"mpeg2.mp3", 22050, 1},  // frames of 576 samples
    };
    for (const auto& c : cases) {
        testmedia::writeMp3Tone(path(c.name), 1.0, c.rate, c.channels);
        const Decoded decoded = decode(path(c.name));
        EXPECT_NEAR(double(decoded.left.size()), c.rate, 2) << c.name;
        EXPECT_LE(decoded.onset(), 3u) << c.name << ": the sine's first sample is heard";
    }
}

// GStreamer's parser cuts a tag that names LAME itself: it must not be cut twice.
TEST_P(Mp3PaddingTest, ATagNamingLame_IsCutOnce) {
    testmedia::writeMp3Tone(path("lavc.mp3"), 1.0, 44100, 2);
    testmedia::Bytes bytes = testmedia::readBytes(path("lavc.mp3"));
    const auto name = std::search(bytes.begin(), bytes.end(), "Lavc", "Lavc" + 4);
    ASSERT_NE(name, bytes.end());
    std::memcpy(&*name, "LAME3.100", 9);
    testmedia::writeBytes(path("lame.mp3"), bytes);
    const Decoded decoded = decode(path("lame.mp3"));
    EXPECT_NEAR(double(decoded.left.size()), 44100, 2);
    EXPECT_LE(decoded.onset(), 3u);
}

TEST_P(Mp3PaddingTest, WithoutTheInfoHeader_TheFileStaysAsItIs) {
    testmedia::writeMp3Tone(path("bare.mp3"), 1.0, 44100, 2, testmedia::Mp3Kind::NoHeader);
    const Decoded decoded = decode(path("bare.mp3"));
    EXPECT_EQ(decoded.left.size(), 40u * 1152u) << "every frame, padding and all";
    EXPECT_GT(decoded.onset(), 1000u);
}

// One sine cut in two at a zero crossing: the seam is as smooth as the rest.
TEST_P(Mp3PaddingTest, TwoClipsJoinWithoutAGap) {
    testmedia::writeMp3Tone(path("first.mp3"), 1.0, 44100, 2);
    testmedia::writeMp3Tone(path("second.mp3"), 1.0, 44100, 2);
    const Decoded decoded = decode(path("first.mp3"), path("second.mp3"));
    EXPECT_NEAR(double(decoded.left.size()), 2 * 44100, 4);
    EXPECT_LT(decoded.longestQuietRun(), 44u) << "under a millisecond";
}

// The stream time of the first sound in `uri` after an accurate seek to `seconds`, on
// playbin with the engine's trim, in samples at 44.1 kHz.
double onsetAfterSeek(const std::string& uri, double seconds) {
    GstElement* playbin = gst_element_factory_make("playbin", nullptr);
    GstElement* sink = gst_parse_bin_from_description(
        "audioconvert ! audio/x-raw,format=S16LE,channels=2 ! appsink name=out sync=false", TRUE,
        nullptr);
    g_object_set(playbin, "uri", uri.c_str(), "audio-sink", sink, nullptr);
    g_signal_connect(
        playbin, "element-setup",
        G_CALLBACK(+[](GstElement*, GstElement* element, gpointer) { trimMpegPadding(element); }),
        nullptr);
    GstElement* out = gst_bin_get_by_name(GST_BIN(sink), "out");
    gst_element_set_state(playbin, GST_STATE_PAUSED);
    gst_element_get_state(playbin, nullptr, nullptr, 10 * GST_SECOND);
    gst_element_seek_simple(playbin, GST_FORMAT_TIME,
                            GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                            gint64(seconds * GST_SECOND));
    gst_element_get_state(playbin, nullptr, nullptr, 10 * GST_SECOND);
    gst_element_set_state(playbin, GST_STATE_PLAYING);
    double onset = -1;
    while (onset < 0) {
        GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(out), 10 * GST_SECOND);
        if (!sample) break;
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        const guint64 start = gst_segment_to_stream_time(gst_sample_get_segment(sample),
                                                         GST_FORMAT_TIME, GST_BUFFER_PTS(buffer));
        GstMapInfo map;
        gst_buffer_map(buffer, &map, GST_MAP_READ);
        const auto* samples = reinterpret_cast<const int16_t*>(map.data);
        for (size_t i = 0; onset < 0 && i < map.size / 4; ++i) {
            if (std::abs(samples[2 * i]) >= kQuiet) onset = double(start) * 44100 / GST_SECOND + i;
        }
        gst_buffer_unmap(buffer, &map);
        gst_sample_unref(sample);
    }
    gst_element_set_state(playbin, GST_STATE_NULL);
    gst_object_unref(out);
    gst_object_unref(playbin);
    return onset;
}

// Silence, then a sine from 1 s on: its first sample above 1 % is the 44101st, from the
// start and after any seek before it.
TEST_P(Mp3PaddingTest, SeeksLandOnTheSoundsOwnTime) {
    testmedia::writeMp3Onset(path("onset.mp3"), 2.0, 1.0);
    gchar* uri = gst_filename_to_uri(path("onset.mp3").c_str(), nullptr);
    for (const double target : {0.0, 0.5, 0.9})
        EXPECT_NEAR(onsetAfterSeek(uri, target), 44101, 1) << "after a seek to " << target;
    g_free(uri);
}

INSTANTIATE_TEST_SUITE_P(Decoders, Mp3PaddingTest, ::testing::Values("mpg123audiodec", "avdec_mp3"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// A seek lands where it is asked in the sound itself; the length is what the file's
// header says, as before.
TEST_F(EngineTest, ATrimmedMp3SeeksAndKeepsItsLength) {
    const std::string path = scratchDir() + "/seek.mp3";
    testmedia::writeMp3Tone(path, 3.0, 44100, 2);
    ASSERT_TRUE(startAndOpen(path));
    EXPECT_NEAR(engine.lengthMs(), 3000 + 45, 30);
    engine.seekMs(2000);
    ASSERT_TRUE(runUntil([&] { return !engine.seeking(); }));  // the target until then
    runFor(200);
    EXPECT_NEAR(engine.positionMs(), 2250, 200);
    EXPECT_TRUE(waitForClose());
}

}  // namespace
}  // namespace wavelon::enginetest
