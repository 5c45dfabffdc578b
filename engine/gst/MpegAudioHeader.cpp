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

constexpr int kSampleRates[4][3] = {
    {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};

uint32_t bigEndian32(const std::vector<uint8_t>& bytes, size_t offset) {
    return uint32_t(bytes[offset]) << 24 | uint32_t(bytes[offset + 1]) << 16 |
           uint32_t(bytes[offset + 2]) << 8 | uint32_t(bytes[offset + 3]);
}

size_t find(const std::vector<uint8_t>& bytes, const char* id, size_t from, size_t to) {
    for (size_t i = from; i + 4 <= std::min(to, bytes.size()); ++i) {
        if (std::memcmp(bytes.data() + i, id, 4) == 0) return i;
    }
    return std::string::npos;
}

std::optional<int32_t> averageBitRate(uint64_t bytes, uint64_t frames, int samplesPerFrame,
                                      int sampleRate) {
    if (bytes == 0 || frames == 0) return std::nullopt;
    const uint64_t rate = bytes * 8 * uint64_t(sampleRate) / (frames * uint64_t(samplesPerFrame));
    return int32_t(std::min<uint64_t>(rate, INT32_MAX));
}

}  // namespace

uint32_t id3v2TagSize(const std::vector<uint8_t>& head) {
    if (head.size() < 10 || head[0] != 'I' || head[1] != 'D' || head[2] != '3') return 0;
    uint32_t size = 0;
    for (int i = 6; i < 10; ++i) {
        if (head[i] & 0x80) return 0;  // not a synchsafe size: no tag
        size = size << 7 | head[i];
    }
    const bool footer = head[5] & 0x10;
    return 10 + size + (footer ? 10 : 0);
}

std::optional<int32_t> mpegAudioBitRate(const std::vector<uint8_t>& frame) {
    if (frame.size() < 4 || frame[0] != 0xFF || (frame[1] & 0xE0) != 0xE0) return std::nullopt;
    const int version = (frame[1] >> 3) & 3;    // 0: 2.5, 1: reserved, 2: 2, 3: 1
    const int layerBits = (frame[1] >> 1) & 3;  // 3: I, 2: II, 1: III
    const int index = frame[2] >> 4;
    const int sampleRate = (frame[2] >> 2) & 3;
    if (version == 1 || layerBits == 0 || sampleRate == 3) return std::nullopt;
    const int kbps = kBitRates[version == 3 ? 0 : 1][3 - layerBits][index];
    if (kbps <= 0) return std::nullopt;

    const int layer = 4 - layerBits;
    const int samplesPerFrame = layer == 1 ? 384 : (layer == 3 && version != 3) ? 576 : 1152;
    const int rate = kSampleRates[version][sampleRate];
    // the Xing header lies after the side information, at most 36 bytes in
    if (const size_t xing = find(frame, "Xing", 4, 40); xing != std::string::npos) {
        if (xing + 16 > frame.size()) return std::nullopt;
        const uint32_t flags = bigEndian32(frame, xing + 4);
        if ((flags & 3) != 3) return std::nullopt;
        return averageBitRate(bigEndian32(frame, xing + 12), bigEndian32(frame, xing + 8),
                              samplesPerFrame, rate);
    }
    if (find(frame, "VBRI", 36, 40) == 36) {
        if (frame.size() < 36 + 18) return std::nullopt;
        return averageBitRate(bigEndian32(frame, 36 + 10), bigEndian32(frame, 36 + 14),
                              samplesPerFrame, rate);
    }
    return int32_t(kbps) * 1000;
}

}  // namespace wavelon
