/*
 * Reads what the first bytes of an MPEG audio file tell about it: the size of an ID3v2 tag, the
 * bit rate, and the silence an encoder added. frameHeader decodes the four header bytes, and both
 * mpegAudioBitRate and mpegPadding start from it before they look for a tag inside the same frame.
 * mpegFrameTrim then turns the padding found into cuts and time shifts for single frames. The
 * functions share no state, and input that is too short or malformed gives nullopt or 0.
 */
#include "engine/gst/MpegAudioHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace wavelon {
namespace {

// kbit/s by [MPEG-1 or not][layer I, II, III][index]
constexpr int16_t kBitRates[2][3][16] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, -1},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, -1},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, -1}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, -1},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1}},
};

// Indexed by the header's version bits, then its rate bits; the row of zeros is the reserved
// version, which frameHeader turns down.
constexpr int kSampleRates[4][3] = {
    {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};

// The caller checks that four bytes are there from offset on.
uint32_t bigEndian32(const std::vector<uint8_t>& bytes, size_t offset) {
    return uint32_t(bytes[offset]) << 24 | uint32_t(bytes[offset + 1]) << 16 |
           uint32_t(bytes[offset + 2]) << 8 | uint32_t(bytes[offset + 3]);
}

// A match has to end by `to`, so a range of four bytes tests a single position. Bytes that end
// early just give npos.
size_t find(const std::vector<uint8_t>& bytes, const char* id, size_t from, size_t to) {
    for (size_t i = from; i + 4 <= std::min(to, bytes.size()); ++i) {
        if (std::memcmp(bytes.data() + i, id, 4) == 0) return i;
    }
    return std::string::npos;
}

std::optional<int32_t> averageBitRate(uint64_t bytes, uint64_t frames, int samplesPerFrame,
                                      int sampleRate) {
    if (bytes == 0 || frames == 0) return std::nullopt;
    // 480000 bytes in 1000 frames of 1152 samples at 48 kHz give 160000 bit/s. Counts come from
    // 32-bit fields, so 64 bits hold the product.
    const uint64_t rate = bytes * 8 * uint64_t(sampleRate) / (frames * uint64_t(samplesPerFrame));
    return int32_t(std::min<uint64_t>(rate, INT32_MAX));
}

struct FrameHeader {
    int version = 0;  // 0: 2.5, 2: 2, 3: 1
    int layer = 0;
    int kbps = 0;  // 0: free format
    int sampleRate = 0;
    int samplesPerFrame = 0;
    bool padded = false;
    bool mono = false;
};

// Decodes the header by its bit fields and rejects reserved values. FF FB 90 is version 3
// (MPEG-1), layer bits 1 (layer III), index 9 (128 kbit/s) and rate 0 (44100 Hz).
std::optional<FrameHeader> frameHeader(const std::vector<uint8_t>& frame) {
    // The sync mark is eleven set bits: the first byte and the top three of the second.
    if (frame.size() < 4 || frame[0] != 0xFF || (frame[1] & 0xE0) != 0xE0) return std::nullopt;
    FrameHeader header;
    header.version = (frame[1] >> 3) & 3;
    const int layerBits = (frame[1] >> 1) & 3;  // 3: I, 2: II, 1: III
    const int index = frame[2] >> 4;
    const int rateIndex = (frame[2] >> 2) & 3;
    if (header.version == 1 || layerBits == 0 || rateIndex == 3) return std::nullopt;
    // MPEG-2 and 2.5 share the second table.
    header.kbps = kBitRates[header.version == 3 ? 0 : 1][3 - layerBits][index];
    if (header.kbps < 0) return std::nullopt;
    header.layer = 4 - layerBits;
    // Layer III frames carry half as many samples outside MPEG-1.
    header.samplesPerFrame = header.layer == 1                            ? 384
                             : (header.layer == 3 && header.version != 3) ? 576
                                                                          : 1152;
    header.sampleRate = kSampleRates[header.version][rateIndex];
    header.padded = (frame[2] >> 1) & 1;
    header.mono = (frame[3] >> 6) == 3;
    return header;
}

// The frame's length in bytes, header included; 0 for the free format.
size_t frameLength(const FrameHeader& header) {
    const uint64_t bitsPerSecond = uint64_t(header.kbps) * 1000;
    if (header.layer == 1)
        return size_t((12 * bitsPerSecond / header.sampleRate + header.padded) * 4);
    return size_t(uint64_t(header.samplesPerFrame) / 8 * bitsPerSecond / header.sampleRate +
                  header.padded);
}

// Where a layer III frame's Xing or Info header starts: right after the side information.
size_t xingOffset(const FrameHeader& header) {
    if (header.version == 3) return header.mono ? 4 + 17 : 4 + 32;
    return header.mono ? 4 + 9 : 4 + 17;
}

// CRC-16 as the LAME tag's own checksum uses it (polynomial 0x8005, reflected)
uint16_t crc16(const uint8_t* bytes, size_t size) {
    uint16_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        // 0xA001 is 0x8005 with its bits reversed, for a register that shifts out the low bit
        // first.
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc;
}

}  // namespace

uint32_t id3v2TagSize(const std::vector<uint8_t>& head) {
    if (head.size() < 10 || head[0] != 'I' || head[1] != 'D' || head[2] != '3') return 0;
    uint32_t size = 0;
    for (int i = 6; i < 10; ++i) {
        if (head[i] & 0x80) return 0;  // not a synchsafe size: no tag
        // Each byte carries seven bits: 00 00 02 01 is 2 * 128 + 1 = 257, so the tag takes 267
        // bytes, or 277 with a footer.
        size = size << 7 | head[i];
    }
    const bool footer = head[5] & 0x10;
    return 10 + size + (footer ? 10 : 0);
}

std::optional<int32_t> mpegAudioBitRate(const std::vector<uint8_t>& frame) {
    const auto header = frameHeader(frame);
    // The free format states no rate, and without one the frame's length is unknown too.
    if (!header || header->kbps == 0) return std::nullopt;
    // the Xing header lies after the side information, at most 36 bytes in
    if (const size_t xing = find(frame, "Xing", 4, 40); xing != std::string::npos) {
        if (xing + 16 > frame.size()) return std::nullopt;
        const uint32_t flags = bigEndian32(frame, xing + 4);
        // Bit 0 marks the frame count and bit 1 the byte count. Both are needed for an average,
        // and only with both present do they lie at 8 and 12.
        if ((flags & 3) != 3) return std::nullopt;
        return averageBitRate(bigEndian32(frame, xing + 12), bigEndian32(frame, xing + 8),
                              header->samplesPerFrame, header->sampleRate);
    }
    // Unlike Xing, this tag has one fixed place, 32 bytes after the header, whatever the channel
    // mode.
    if (find(frame, "VBRI", 36, 40) == 36) {
        if (frame.size() < 36 + 18) return std::nullopt;
        return averageBitRate(bigEndian32(frame, 36 + 10), bigEndian32(frame, 36 + 14),
                              header->samplesPerFrame, header->sampleRate);
    }
    // an encoder gives the Info frame of a constant-rate file whatever rate makes it long
    // enough for the tag (56 kbit/s in a 32 kbit/s MPEG-2 file): the sound frames' rate
    // is that of the frame after it
    if (find(frame, "Info", 4, 40) != std::string::npos) {
        const size_t next = frameLength(*header);
        if (next + 4 > frame.size()) return std::nullopt;
        const auto sound = frameHeader(
            std::vector<uint8_t>(frame.begin() + long(next), frame.begin() + long(next) + 4));
        // A frame that differs in version, layer or sample rate is not taken for the next one of
        // this stream.
        if (!sound || sound->kbps == 0 || sound->version != header->version ||
            sound->layer != header->layer || sound->sampleRate != header->sampleRate)
            return std::nullopt;
        return int32_t(sound->kbps) * 1000;
    }
    return int32_t(header->kbps) * 1000;
}

std::optional<MpegPadding> mpegPadding(const std::vector<uint8_t>& frame) {
    const auto header = frameHeader(frame);
    if (!header || header->layer != 3) return std::nullopt;
    // Only the exact place counts here, as every later offset is reckoned from it.
    size_t at = xingOffset(*header);
    if (find(frame, "Xing", at, at + 4) != at && find(frame, "Info", at, at + 4) != at)
        return std::nullopt;
    if (at + 8 > frame.size()) return std::nullopt;
    const uint32_t flags = bigEndian32(frame, at + 4);
    if (!(flags & 1)) return std::nullopt;  // no frame count: the end is not known
    at += 8;
    MpegPadding padding;
    if (at + 4 > frame.size()) return std::nullopt;
    padding.frames = bigEndian32(frame, at);
    if (padding.frames == 0) return std::nullopt;
    at += 4;
    // Each field is there only if its flag is set, so the tag's place varies: in MPEG-1 stereo
    // with all of them it starts at 36 + 8 + 4 + 4 + 100 + 4 = 156.
    if (flags & 2) at += 4;    // byte count
    if (flags & 4) at += 100;  // table of contents
    if (flags & 8) at += 4;    // quality
    // the LAME tag: encoder name (9), revision, low-pass, replay gain (8), flags, bit rate,
    // delay and padding (12 bits each), ..., its checksum over all before it at 34
    constexpr size_t kDelayAt = 21;
    constexpr size_t kChecksumAt = 34;
    // Covers all the reads of the tag below, the checksum's two bytes being the last.
    if (at + kChecksumAt + 2 > frame.size()) return std::nullopt;
    const auto named = [&](const char* id) { return find(frame, id, at, at + 4) == at; };
    const uint16_t checksum = uint16_t(frame[at + kChecksumAt] << 8 | frame[at + kChecksumAt + 1]);
    if (!named("LAME") && !named("Lavf") && !named("Lavc") &&
        crc16(frame.data(), at + kChecksumAt) != checksum)
        return std::nullopt;
    // Bytes 24 04 5C split into 0x240 = 576 samples of delay and 0x45C = 1116 of padding.
    const uint32_t both = uint32_t(frame[at + kDelayAt]) << 16 |
                          uint32_t(frame[at + kDelayAt + 1]) << 8 | frame[at + kDelayAt + 2];
    padding.encoderDelay = both >> 12;
    padding.encoderPadding = both & 0xFFF;
    padding.samplesPerFrame = uint32_t(header->samplesPerFrame);
    padding.sampleRate = uint32_t(header->sampleRate);
    padding.lameId = named("LAME");
    return padding;
}

// Works in samples of decoder output, where the sound starts after both delays. With a delay of
// 576, padding of 1116 and 100 frames of 1152, it runs from 1105 to 114613: frame 0 loses 1105
// samples at its start and frame 99 loses 587 at its end.
MpegFrameTrim mpegFrameTrim(const MpegPadding& padding, uint64_t frameNumber) {
    const uint64_t length = padding.frames * padding.samplesPerFrame;
    const uint64_t soundStart = uint64_t(padding.encoderDelay) + kMpegDecoderDelay;
    // The inner limit keeps the unsigned subtraction from wrapping, and the outer one keeps the
    // end from falling before the start when the tag claims more padding than there is audio.
    const uint64_t soundEnd =
        std::max(soundStart,
                 length + kMpegDecoderDelay - std::min<uint64_t>(padding.encoderPadding, length));
    const uint64_t begin = frameNumber * padding.samplesPerFrame;
    const uint64_t end = begin + padding.samplesPerFrame;
    MpegFrameTrim trim;
    trim.earlierSamples = soundStart;
    // In the example above, frame 100 moves back 1105 + 587 samples to 113508, just where the
    // sound ended.
    if (frameNumber >= padding.frames) {
        // frames beyond the count (files joined end to end) follow the count's end at once
        trim.earlierSamples += length > soundEnd ? length - soundEnd : 0;
        return trim;
    }
    // A long delay can take whole frames: with the sound starting at 1529, frame 0 loses all 1152
    // samples and frame 1 the other 377.
    if (begin < soundStart) trim.startSamples = uint32_t(std::min(end, soundStart) - begin);
    if (end > soundEnd) {
        trim.endSamples = uint32_t(end - std::max(begin, soundEnd));
        // A frame wholly past the end is dropped entirely, and its time is pulled back to the end
        // of the sound.
        if (begin > soundEnd) trim.earlierSamples += begin - soundEnd;
    }
    return trim;
}

}  // namespace wavelon
