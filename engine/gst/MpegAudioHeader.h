#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace wavelon {

// The size of an ID3v2 tag at the start of a file (header, body and footer), or 0.
// `head` holds at least the first 10 bytes.
uint32_t id3v2TagSize(const std::vector<uint8_t>& head);

// The bit rate in bits per second of the MPEG audio stream that starts at `frame`
// (layers I to III, MPEG-1, 2 and 2.5): the whole stream's average where the first
// frame is a Xing or VBRI header of a variable-rate file; the rate of the second frame
// where the first is an "Info" frame, the mark of a constant rate; else the rate of the
// first frame. nullopt when `frame` holds no valid header, uses the free format, a
// variable-rate header lacks the counts, or an Info frame has no sound frame after it.
// Pass kMpegBitRateBytes from the first frame on (less where the file ends). The parser
// reports a bit rate only after many frames, and then a running average, so this stands
// in for it.
std::optional<int32_t> mpegAudioBitRate(const std::vector<uint8_t>& frame);

// the longest frame (layer II at 160 kbit/s and 8 kHz) and the next one's header
constexpr size_t kMpegBitRateBytes = 2881 + 4;

// The silence an MP3 encoder put around the sound, from the LAME tag that follows the
// Xing or Info header in the first frame (layer III). Decoders add a delay of their own,
// kMpegDecoderDelay samples, which the trim below counts in.
struct MpegPadding {
    uint32_t encoderDelay = 0;    // samples before the sound
    uint32_t encoderPadding = 0;  // samples after it, up to the last frame's end
    uint64_t frames = 0;          // audio frames after the header frame
    uint32_t samplesPerFrame = 0;
    uint32_t sampleRate = 0;
    bool lameId = false;  // the encoder is named "LAME...", which GStreamer's parser reads itself
};

// measured with mpg123 and FFmpeg alike
constexpr uint32_t kMpegDecoderDelay = 529;

// nullopt without a LAME tag: one is taken when it names LAME or FFmpeg, or when its
// checksum holds; a Xing header without the frame count (or a count of 0) gives none.
std::optional<MpegPadding> mpegPadding(const std::vector<uint8_t>& frame);

// What of audio frame `frameNumber` (0: the first after the header frame) is padding.
struct MpegFrameTrim {
    uint32_t startSamples = 0;  // to drop from the frame's decoded start
    uint32_t endSamples = 0;    // and from its end
    // how far the frame's time moves back, in samples, so that the sound starts at 0
    // and runs on without a break
    uint64_t earlierSamples = 0;
};
MpegFrameTrim mpegFrameTrim(const MpegPadding& padding, uint64_t frameNumber);

}  // namespace wavelon
