/*
 * Watches the parsed MP3 frames that leave the parser and marks the silent samples for the decoder
 * to clip. The first buffer supplies the padding, and each later one has its frame number worked
 * out from its timestamp, so the state need not count frames. The clipping mark, the times and the
 * duration are changed together, because they must agree for playback without gaps.
 */
#include "engine/gst/MpegPaddingTrim.h"

#include "engine/gst/MpegAudioHeader.h"

#include <gst/audio/audio.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace wavelon {
namespace {

// the LAME tag ends within the first 200 bytes of the frame
constexpr size_t kHeaderFrameBytes = 256;

// One per probed pad. An empty padding after the first buffer means that the rest of the stream
// passes unchanged.
struct TrimState {
    bool firstSeen = false;
    std::optional<MpegPadding> padding;
};

// Copies the bytes out, so the buffer is unmapped before they are parsed. A rate of 0 is refused
// because the frame time is divided by later.
std::optional<MpegPadding> paddingOf(GstBuffer* buffer) {
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_READ)) return std::nullopt;
    const std::vector<uint8_t> head(map.data, map.data + std::min(map.size, kHeaderFrameBytes));
    gst_buffer_unmap(buffer, &map);
    auto padding = mpegPadding(head);
    // the parser trims a tag that names LAME itself
    if (!padding || padding->lameId || padding->sampleRate == 0) return std::nullopt;
    return padding;
}

GstClockTime samplesToTime(uint64_t samples, uint32_t rate) {
    return gst_util_uint64_scale_int(samples, GST_SECOND, int(rate));
}

GstPadProbeReturn onParsedFrame(GstPad*, GstPadProbeInfo* info, gpointer data) {
    auto* state = static_cast<TrimState*>(data);
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    if (!state->firstSeen) {
        // playback always begins at the file's start: its first frame holds the tag
        state->firstSeen = true;
        state->padding = paddingOf(buffer);
        return GST_PAD_PROBE_OK;
    }
    if (!state->padding || !GST_BUFFER_PTS_IS_VALID(buffer) ||
        GST_BUFFER_FLAG_IS_SET(buffer, GST_BUFFER_FLAG_DECODE_ONLY))
        return GST_PAD_PROBE_OK;
    if (gst_buffer_get_audio_clipping_meta(buffer)) {
        // a parser that reads this tag too has cut the first frame and moved the times
        state->padding.reset();
        return GST_PAD_PROBE_OK;
    }

    const MpegPadding& padding = *state->padding;
    const GstClockTime frameTime = samplesToTime(padding.samplesPerFrame, padding.sampleRate);
    // Timestamps are rounded to nanoseconds, so half a frame is added to reach the nearest number
    // and not the one below.
    const uint64_t frameNumber = (GST_BUFFER_PTS(buffer) + frameTime / 2) / frameTime;
    const MpegFrameTrim trim = mpegFrameTrim(padding, frameNumber);

    // May return a new buffer in exchange for the old reference, so the probe must be given the
    // result before anything else is done.
    buffer = gst_buffer_make_writable(buffer);
    GST_PAD_PROBE_INFO_DATA(info) = buffer;
    if (trim.startSamples > 0 || trim.endSamples > 0)
        gst_buffer_add_audio_clipping_meta(buffer, GST_FORMAT_DEFAULT, trim.startSamples,
                                           trim.endSamples);
    const GstClockTime earlier = samplesToTime(trim.earlierSamples, padding.sampleRate);
    // Unset times stay unset, and times within the leading silence become 0 instead of wrapping.
    // With 1105 samples to drop, frame 0 stays at 0 and frame 1 moves from 1152 to 47.
    const auto moveBack = [earlier](GstClockTime time) {
        return GST_CLOCK_TIME_IS_VALID(time) ? (time > earlier ? time - earlier : 0) : time;
    };
    GST_BUFFER_PTS(buffer) = moveBack(GST_BUFFER_PTS(buffer));
    GST_BUFFER_DTS(buffer) = moveBack(GST_BUFFER_DTS(buffer));
    // Only the samples left count: a first frame that loses 1105 of 1152 lasts 47, just up to the
    // next frame's new time.
    GST_BUFFER_DURATION(buffer) =
        samplesToTime(padding.samplesPerFrame -
                          std::min(padding.samplesPerFrame, trim.startSamples + trim.endSamples),
                      padding.sampleRate);
    return GST_PAD_PROBE_OK;
}

}  // namespace

void trimMpegPadding(GstElement* element) {
    GstElementFactory* factory = gst_element_get_factory(element);
    if (!factory || std::strcmp(GST_OBJECT_NAME(factory), "mpegaudioparse") != 0) return;
    GstPad* pad = gst_element_get_static_pad(element, "src");
    if (!pad) return;
    // The probe owns the state from here on and deletes it when it is removed. The pad keeps the
    // probe, so the reference taken above can be released.
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, &onParsedFrame, new TrimState,
                      [](gpointer state) { delete static_cast<TrimState*>(state); });
    gst_object_unref(pad);
}

}  // namespace wavelon
