#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace wavelon {

// The size of an ID3v2 tag at the start of a file (header, body and footer), or 0.
// `head` holds at least the first 10 bytes.
uint32_t id3v2TagSize(const std::vector<uint8_t>& head);

// The bit rate in bits per second of the MPEG audio stream that starts at `frame`
// (layers I to III, MPEG-1, 2 and 2.5): the whole stream's average where the first
// frame is a Xing or VBRI header of a variable-rate file, else the rate of the first
// frame header (a LAME "Info" frame marks a constant rate). nullopt when `frame` holds
// no valid header, uses the free format, or a variable-rate header lacks the counts.
// Pass the first frame's first 64 bytes or more. The parser reports a bit rate only
// after many frames, and then a running average, so this stands in for it.
std::optional<int32_t> mpegAudioBitRate(const std::vector<uint8_t>& frame);

}  // namespace wavelon
