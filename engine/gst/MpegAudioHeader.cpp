#include "engine/gst/MpegAudioHeader.h"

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

}  // namespace

uint32_t id3v2TagSize(const std::vector<uint8_t>& head)
{
    if (head.size() < 10 || head[0] != 'I' || head[1] != 'D' || head[2] != '3') return 0;
    uint32_t size = 0;
    for (int i = 6; i < 10; ++i) {
        if (head[i] & 0x80) return 0;  // not a synchsafe size: no tag
        size = size << 7 | head[i];
    }
    const bool footer = head[5] & 0x10;
    return 10 + size + (footer ? 10 : 0);
}

std::optional<int32_t> mpegAudioFrameBitRate(const std::vector<uint8_t>& frame)
{
    if (frame.size() < 4 || frame[0] != 0xFF || (frame[1] & 0xE0) != 0xE0) return std::nullopt;
    const int version = (frame[1] >> 3) & 3;  // 0: 2.5, 1: reserved, 2: 2, 3: 1
    const int layerBits = (frame[1] >> 1) & 3;  // 3: I, 2: II, 1: III
    const int index = frame[2] >> 4;
    const int sampleRate = (frame[2] >> 2) & 3;
    if (version == 1 || layerBits == 0 || sampleRate == 3) return std::nullopt;
    const int kbps = kBitRates[version == 3 ? 0 : 1][3 - layerBits][index];
    if (kbps <= 0) return std::nullopt;
    return int32_t(kbps) * 1000;
}

}  // namespace wavelon
