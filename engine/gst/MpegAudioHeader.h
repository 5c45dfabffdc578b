#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace wavelon {

// The size of an ID3v2 tag at the start of a file (header, body and footer), or 0.
// `head` holds at least the first 10 bytes.
uint32_t id3v2TagSize(const std::vector<uint8_t>& head);

// The bit rate in bits per second of the MPEG audio frame header (layers I to III,
// MPEG-1, 2 and 2.5) at the start of `frame`; nullopt when it is not a valid header or
// uses the free format. The parser reports a file's bit rate only after many frames,
// so the first header stands in until it does.
std::optional<int32_t> mpegAudioFrameBitRate(const std::vector<uint8_t>& frame);

}  // namespace wavelon
