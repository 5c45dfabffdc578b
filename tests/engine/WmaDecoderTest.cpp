// WMA 1 and 2 decode through the player's own decoder, not FFmpeg's GStreamer wrapper,
// to the whole tone at its level and pitch.
#include "EngineFixture.h"

#include "engine/gst/WmaDecoderElement.h"

#include <gst/app/gstappsink.h>
#include <gst/audio/audio.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace wavelon::enginetest {
namespace {

struct WmaCase {
    const char* codec;
    int rate;
    int channels;
};

// What decode() brings back. The decoder name stays empty and the channel count 0 if no sample
// arrives, so the test's comparisons then fail.
struct Decoded {
    std::string decoder;  // the factory decodebin chose for the stream
    int channels = 0;
    std::vector<float> firstChannel;
};

// Matches a part of the class text, so words before or after "Decoder/Audio" do not matter. An
// element without a factory counts as no decoder.
bool isAudioDecoder(GstElement* element) {
    GstElementFactory* factory = gst_element_get_factory(element);
    const gchar* klass =
        factory ? gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS) : nullptr;
    return klass && std::strstr(klass, "Decoder/Audio");
}

std::string decoderIn(GstElement* pipeline) {
    std::string name;
    // The search must go into nested bins, because decodebin keeps the decoder it chose inside
    // itself.
    GstIterator* elements = gst_bin_iterate_recurse(GST_BIN(pipeline));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(elements, &item) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&item));
        if (isAudioDecoder(element)) name = GST_OBJECT_NAME(gst_element_get_factory(element));
        // Drops the reference to the element held by the value and leaves it ready for the next
        // step.
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(elements);
    return name;
}

Decoded decode(const std::string& path) {
    registerWmaDecoderElement();
    // The fixed caps make the float cast below valid. With sync=false the sink hands over samples
    // as fast as they are decoded, not at playing speed.
    const std::string description = "filesrc location=\"" + path +
                                    "\" ! decodebin ! audioconvert ! "
                                    "audio/x-raw,format=F32LE,layout=interleaved ! "
                                    "appsink name=out sync=false";
    GstElement* pipeline = gst_parse_launch(description.c_str(), nullptr);
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    Decoded decoded;
    // A null sample ends the loop at the end of the stream, and also after five seconds without
    // data. A decode that fails therefore gives too few samples, which the caller's length check
    // reports.
    while (GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 5 * GST_SECOND)) {
        // Asked once a sample is there, since decodebin adds its decoder while the pipeline runs.
        if (decoded.decoder.empty()) decoded.decoder = decoderIn(pipeline);
        GstAudioInfo info;
        gst_audio_info_from_caps(&info, gst_sample_get_caps(sample));
        decoded.channels = GST_AUDIO_INFO_CHANNELS(&info);
        GstMapInfo map;
        gst_buffer_map(gst_sample_get_buffer(sample), &map, GST_MAP_READ);
        const auto* samples = reinterpret_cast<const float*>(map.data);
        // Interleaved samples: for stereo this takes indexes 0, 2, 4 and so on.
        for (gsize i = 0; i < map.size / sizeof(float); i += gsize(decoded.channels))
            decoded.firstChannel.push_back(samples[i]);
        gst_buffer_unmap(gst_sample_get_buffer(sample), &map);
        gst_sample_unref(sample);
    }
    // The elements must be back in the NULL state before the last reference goes. The sink has a
    // reference of its own from the lookup by name.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(sink);
    gst_object_unref(pipeline);
    return decoded;
}

class WmaDecoderTest : public ::testing::TestWithParam<WmaCase> {};

TEST_P(WmaDecoderTest, DecodesTheWholeToneAtItsLevelAndPitch) {
    const WmaCase& c = GetParam();
    const std::string path = scratchDir() + "/tone.wma";
    // one expression a channel: ffmpeg's own mono-to-stereo mix would lower the level
    const std::string sine = "0.5*sin(2*PI*440*t)";
    // For stereo at 44100 the source reads "sine|sine:s=44100:d=2", with the expression in place
    // of each "sine".
    const std::string command =
        "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i 'aevalsrc=" + sine +
        (c.channels == 2 ? "|" + sine : "") + ":s=" + std::to_string(c.rate) + ":d=2' -c:a " +
        c.codec + " -b:a 64k -f asf '" + path + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const Decoded decoded = decode(path);
    EXPECT_EQ(decoded.decoder, "wavelonwmadec");
    EXPECT_EQ(decoded.channels, c.channels);
    const auto& samples = decoded.firstChannel;
    // the encoder pads the last block, and the decoder's first block is lead-in
    EXPECT_NEAR(double(samples.size()), 2.0 * c.rate, 0.05 * c.rate);
    ASSERT_GT(samples.size(), size_t(c.rate));
    // over the middle second: a sine at half of full scale, rising through zero 440 times
    double sum = 0;
    int crossings = 0;
    // With 88200 samples at 44100 Hz this runs from 22050 to 66150, clear of the padding at both
    // ends. Starting above 0 also allows the look back at i - 1.
    const size_t begin = samples.size() / 4, end = begin + size_t(c.rate);
    for (size_t i = begin; i < end; ++i) {
        sum += double(samples[i]) * samples[i];
        crossings += samples[i - 1] < 0 && samples[i] >= 0;
    }
    // The RMS of a sine is its peak over the square root of 2, here about 0.354.
    EXPECT_NEAR(std::sqrt(sum / double(c.rate)), 0.5 / std::sqrt(2.0), 0.02);
    EXPECT_NEAR(crossings, 440, 3);
}

INSTANTIATE_TEST_SUITE_P(Versions, WmaDecoderTest,
                         ::testing::Values(WmaCase{"wmav2", 44100, 2}, WmaCase{"wmav1", 22050, 1}),
                         [](const auto& info) {
                             // Gives names such as wmav2_44100_2; the underscores keep to the
                             // characters GoogleTest accepts in a test name.
                             const WmaCase& c = info.param;
                             return std::string(c.codec) + "_" + std::to_string(c.rate) + "_" +
                                    std::to_string(c.channels);
                         });

}  // namespace
}  // namespace wavelon::enginetest
