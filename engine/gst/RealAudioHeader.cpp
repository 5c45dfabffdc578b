/*
 * Recognises old RealAudio files by their first four bytes and reads the texts and bit rate of a
 * version 3 header. The header's own size field limits the reading, and a text that runs over it
 * discards the whole result, the texts already read included.
 */
#include "engine/gst/RealAudioHeader.h"

#include "engine/gst/LegacyText.h"

#include <cstring>
#include <string_view>

namespace wavelon {
namespace {

// Version 3 files hold only 14.4 audio: 20-byte frames every 20 ms.
constexpr int32_t kRealAudio1BitRate = 8000;

uint16_t bigEndian16(const std::vector<uint8_t>& bytes, size_t offset) {
    return uint16_t(bytes[offset] << 8 | bytes[offset + 1]);
}

}  // namespace

bool isRealAudioFile(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), ".ra\xfd", 4) == 0;
}

std::optional<FileTags> readRealAudio3Header(const std::vector<uint8_t>& bytes) {
    if (!isRealAudioFile(bytes) || bytes.size() < 8 || bigEndian16(bytes, 4) != 3)
        return std::nullopt;
    // The size field counts from behind itself, at byte 8.
    const size_t end = 8 + size_t(bigEndian16(bytes, 6));
    // after the size: 8 unknown bytes, bytes per minute, the data size, then four texts
    size_t offset = 8 + 14;
    if (end > bytes.size() || offset > end) return std::nullopt;
    FileTags tags;
    const uint16_t bytesPerMinute = bigEndian16(bytes, 16);
    // A stored 60,000 bytes per minute gives 8000 bit/s; 0 falls back to the codec's fixed rate.
    tags.bitRate = bytesPerMinute ? int32_t(bytesPerMinute) * 8 / 60 : kRealAudio1BitRate;
    std::string* texts[] = {&tags.title, &tags.author, &tags.rights};
    for (std::string* text : texts) {
        if (offset >= end) return std::nullopt;
        // One length byte precedes each text, and a length of 0 gives an empty one.
        const size_t length = bytes[offset++];
        if (length > end - offset) return std::nullopt;
        *text = textFromLegacyBytes(
            std::string_view(reinterpret_cast<const char*>(bytes.data() + offset), length));
        offset += length;
    }
    return tags;
}

}  // namespace wavelon
