// The MIDI synthesizer element against the synthesizer driven by hand: rendering into
// blocks must not move an event by a single sample.
#include "EngineFixture.h"
#include "engine/gst/MidiLimiter.h"
#include "engine/gst/MidiSynthElement.h"
#include "engine/gst/SynthPool.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <vector>

namespace wavelon {
namespace {

// Checks the wavelonmidisynth element in small GStreamer pipelines. The first pipeline test pushes
// kEvents through the element and compares every float with renderByHand, which drives a
// SoundFontSynth directly and applies the same limiter. That comparison holds only if both sides
// put an event on the same sample, which is why timeOf rounds the way it does. The limiter's curve
// has a test of its own, and the last test asks the element for duration and position in several
// formats.
constexpr int kRate = 44100;

// One raw MIDI message, status byte first, at a frame counted from the start. The list must be in
// order of time, since renderByHand subtracts each position from the next without a sign.
struct Event {
    guint64 sample;  // when it sounds
    std::vector<guint8> bytes;
};

// events on and off the element's block boundaries (4410 frames), one right after
// another, and a long gap spanning several blocks; loud enough to reach the limiter
const std::vector<Event> kEvents = {
    {0, {0xc0, 0x00}},         {0, {0x90, 60, 127}},       {100, {0x90, 64, 127}},
    {4409, {0x91, 40, 127}},   {4410, {0xe0, 0x00, 0x50}}, {4411, {0x90, 67, 127}},
    {8820, {0xb0, 0x07, 100}}, {9001, {0x80, 60, 0}},      {13229, {0x90, 72, 127}},
    {30000, {0x80, 64, 0}},    {30001, {0x80, 72, 0}},
};

GstClockTime timeOf(guint64 sample) {
    // Rounded up so that rounding down on the way back gives the same sample. Sample 1 is at
    // 22675.7 ns: 22676 leads back to 1, while 22675 would lead to 0.
    return gst_util_uint64_scale_int_ceil(sample, GST_SECOND, kRate);
}

// Renders up to each event and only then applies it, so an event sounds from exactly its own
// sample on. Nothing is rendered after the last one, which makes 30001 frames or 60002 floats.
std::vector<float> renderByHand(SoundFontSynth& synth) {
    std::vector<float> out;
    guint64 rendered = 0;
    for (const Event& event : kEvents) {
        // Zero for events that share a sample, as the first two do; the second is then applied
        // with no sound between them.
        const size_t frames = event.sample - rendered;
        out.resize(out.size() + 2 * frames);
        // Taken after the resize, which may move the buffer.
        float* at = out.data() + 2 * rendered;
        // Left and right go into one buffer, starting at 0 and 1 with a step of 2, so the frames
        // are interleaved as in the element's output.
        synth.api().writeFloat(synth.synth(), int(frames), at, 0, 2, at, 1, 2);
        limitMidiPeaks(at, 2 * frames);
        rendered = event.sample;
        const auto& b = event.bytes;
        // The upper half of the status byte is the kind of message, the lower half the channel:
        // 0x91 is a note on in channel 1.
        switch (b[0] & 0xf0) {
            case 0x80:
                synth.api().noteOff(synth.synth(), b[0] & 0x0f, b[1]);
                break;
            case 0x90:
                synth.api().noteOn(synth.synth(), b[0] & 0x0f, b[1], b[2]);
                break;
            case 0xb0:
                synth.api().controlChange(synth.synth(), b[0] & 0x0f, b[1], b[2]);
                break;
            case 0xc0:
                synth.api().programChange(synth.synth(), b[0] & 0x0f, b[1]);
                break;
            case 0xe0:
                // Two seven-bit halves, the low one first: 0x00, 0x50 gives 80 * 128 = 10240,
                // above the centre of 8192.
                synth.api().pitchBend(synth.synth(), b[0] & 0x0f, b[2] << 7 | b[1]);
                break;
        }
    }
    return out;
}

TEST(MidiLimiterTest, PressesOnlyWhatPassesTheThresholdAndKeepsFullScaleForTwoPointTwo) {
    struct Case {
        float in;
        float out;
    };
    // Up to 0.7 a sample is unchanged; a fifth of what lies above is kept, with the sign. So 2.2
    // gives 0.7 + 1.5 / 5 = 1.0, and 3.7 gives 1.3: the limiter does not cut off at full scale.
    const Case cases[] = {
        {0.0f, 0.0f}, {0.5f, 0.5f},   {-0.69f, -0.69f}, {0.7f, 0.7f},   {-0.7f, -0.7f},
        {1.2f, 0.8f}, {-1.2f, -0.8f}, {2.2f, 1.0f},     {-2.2f, -1.0f}, {3.7f, 1.3f},
    };
    for (const Case& c : cases) {
        float sample = c.in;
        limitMidiPeaks(&sample, 1);
        EXPECT_NEAR(sample, c.out, 1e-6) << c.in;
    }
}

TEST(MidiSynthTest, BlocksHoldEveryEventToItsSampleAndTheEndIsPushed) {
    // The element must be registered before gst_parse_launch can find it by name.
    registerMidiSynthElement();
    std::unique_ptr<SoundFontSynth> reference = SoundFontSynth::load();
    ASSERT_TRUE(reference) << "no sound font";

    // format=time makes the buffers' timestamps count as stream time, and sync=false lets the sink
    // hand out blocks without waiting for the clock.
    GstElement* pipeline = gst_parse_launch(
        "appsrc name=in format=time caps=audio/x-midi-event ! wavelonmidisynth ! "
        "appsink name=out sync=false",
        nullptr);
    ASSERT_TRUE(pipeline);
    GstElement* in = gst_bin_get_by_name(GST_BIN(pipeline), "in");
    GstElement* out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    ASSERT_NE(gst_element_set_state(pipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    for (const Event& event : kEvents) {
        GstBuffer* buffer = gst_buffer_new_memdup(event.bytes.data(), event.bytes.size());
        GST_BUFFER_PTS(buffer) = timeOf(event.sample);
        // The push takes over the buffer, so it is not released here; its bytes are a copy and
        // kEvents stays untouched.
        ASSERT_EQ(gst_app_src_push_buffer(GST_APP_SRC(in), buffer), GST_FLOW_OK);
    }
    // Without the end of stream the pull loop below would wait forever, since a null sample is
    // what ends it.
    gst_app_src_end_of_stream(GST_APP_SRC(in));

    std::vector<float> rendered;
    guint64 nextOffset = 0;
    while (GstSample* sample = gst_app_sink_pull_sample(GST_APP_SINK(out))) {
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        // Offsets count frames and each block must start where the last one ended. The time is
        // worked out from the offset, not summed up block by block, so rounding cannot pile up:
        // frame 4410 is at exactly 100 ms.
        EXPECT_EQ(GST_BUFFER_OFFSET(buffer), nextOffset);
        EXPECT_EQ(GST_BUFFER_PTS(buffer), gst_util_uint64_scale_int(nextOffset, GST_SECOND, kRate));
        GstMapInfo map;
        ASSERT_TRUE(gst_buffer_map(buffer, &map, GST_MAP_READ));
        const auto* samples = reinterpret_cast<const float*>(map.data);
        rendered.insert(rendered.end(), samples, samples + map.size / sizeof(float));
        gst_buffer_unmap(buffer, &map);
        nextOffset = GST_BUFFER_OFFSET_END(buffer);
        EXPECT_EQ(rendered.size(), 2 * nextOffset);
        gst_sample_unref(sample);
    }
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(in);
    gst_object_unref(out);
    gst_object_unref(pipeline);

    const std::vector<float> expected = renderByHand(*reference);
    ASSERT_EQ(rendered.size(), expected.size()) << "up to the last event, not a frame more";
    size_t differing = 0;
    // Compared without tolerance, as an event moved by one sample would change the sound only
    // slightly. Counting the differences gives one failure instead of thousands.
    for (size_t i = 0; i < expected.size(); ++i) differing += rendered[i] != expected[i];
    EXPECT_EQ(differing, 0u);
}

// The parser before the synthesizer knows the tune's length in time only; a sink asks in
// the format it counts in.
TEST(MidiSynthTest, AnswersDurationAndPositionInTheFormatAsked) {
    registerMidiSynthElement();
    const std::string path = enginetest::scratchDir() + "/tune.mid";
    testmedia::writeBytes(path, testmedia::midiTune(2.0, 440, {}));
    GstElement* pipeline = gst_parse_launch(
        ("filesrc location=\"" + path + "\" ! midiparse ! wavelonmidisynth name=synth ! fakesink")
            .c_str(),
        nullptr);
    ASSERT_TRUE(pipeline);
    ASSERT_NE(gst_element_set_state(pipeline, GST_STATE_PAUSED), GST_STATE_CHANGE_FAILURE);
    // The change to PAUSED may finish later; waiting for it means the first block has reached the
    // sink before the queries are made.
    ASSERT_EQ(gst_element_get_state(pipeline, nullptr, nullptr, 20 * GST_SECOND),
              GST_STATE_CHANGE_SUCCESS);
    GstElement* synth = gst_bin_get_by_name(GST_BIN(pipeline), "synth");
    GstPad* pad = gst_element_get_static_pad(synth, "src");
    // The positions start at -1 because 0 is a valid answer.
    gint64 time = 0, samples = 0, bytes = 0, positionTime = -1, positionBytes = -1;
    EXPECT_TRUE(gst_pad_query_duration(pad, GST_FORMAT_TIME, &time));
    EXPECT_TRUE(gst_pad_query_duration(pad, GST_FORMAT_DEFAULT, &samples));
    EXPECT_TRUE(gst_pad_query_duration(pad, GST_FORMAT_BYTES, &bytes));
    EXPECT_TRUE(gst_pad_query_position(pad, GST_FORMAT_TIME, &positionTime));
    EXPECT_TRUE(gst_pad_query_position(pad, GST_FORMAT_BYTES, &positionBytes));
    gint64 percent = 0;
    // A format the element cannot convert to must be refused, not answered with a made-up number.
    EXPECT_FALSE(gst_pad_query_duration(pad, GST_FORMAT_PERCENT, &percent));
    const auto samplesOf = [](gint64 t) {
        return gint64(gst_util_uint64_scale_int(guint64(t), kRate, GST_SECOND));
    };
    // Rules out a length of zero, with which the two comparisons below would hold without proving
    // anything.
    EXPECT_GT(time, GST_SECOND);
    EXPECT_EQ(samples, samplesOf(time));
    // A frame is two floats, eight bytes: two seconds would be 88200 frames and 705600 bytes.
    EXPECT_EQ(bytes, samples * 2 * gint64(sizeof(float)));
    // The pipeline is paused, so the position stands still between the two queries and their
    // answers can be compared.
    EXPECT_EQ(positionBytes, samplesOf(positionTime) * 2 * gint64(sizeof(float)));
    gst_object_unref(pad);
    // A pipeline has to be back in the NULL state before its last reference is dropped.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(synth);
    gst_object_unref(pipeline);
}

}  // namespace
}  // namespace wavelon
