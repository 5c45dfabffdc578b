/*
 * Walks the chunks at the head of a RealMedia file until the properties chunk turns up. Each chunk
 * starts with a four-byte id and a big-endian size that counts those eight bytes too. Two walks
 * share this layout but answer differently when it breaks: realMediaHasIndex falls back to true,
 * realMediaDamage returns a reason.
 */
#include "engine/gst/RealMediaHeader.h"

#include <cstring>

namespace wavelon {
namespace {

// The caller must have checked that offset + 4 bytes exist. The casts come before the shifts
// because a byte promoted to int could overflow at << 24.
uint32_t bigEndian32(const std::vector<uint8_t>& bytes, size_t offset) {
    return uint32_t(bytes[offset]) << 24 | uint32_t(bytes[offset + 1]) << 16 |
           uint32_t(bytes[offset + 2]) << 8 | uint32_t(bytes[offset + 3]);
}

// PROP: id, size, version (2), five rates and sizes, duration, preroll (4 each), then
// the index offset
constexpr size_t kIndexOffsetField = 4 + 4 + 2 + 7 * 4;
// then the data offset, the stream count and the flags
constexpr uint32_t kPropertiesSize = kIndexOffsetField + 4 + 4 + 2 + 2;

}  // namespace

bool isRealMediaFile(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), ".RMF", 4) == 0;
}

bool realMediaHasIndex(const std::vector<uint8_t>& head) {
    size_t offset = 0;
    while (offset + 8 <= head.size()) {
        const uint32_t size = bigEndian32(head, offset + 4);
        if (std::memcmp(head.data() + offset, "PROP", 4) == 0) {
            // The field starts 38 bytes into the chunk, so 42 bytes of it must be in `head`.
            if (offset + kIndexOffsetField + 4 > head.size()) return true;
            return bigEndian32(head, offset + kIndexOffsetField) != 0;
        }
        // A size of 0 would keep the walk on the same chunk for ever.
        if (size < 8) return true;
        offset += size;
    }
    return true;
}

std::optional<std::string> realMediaDamage(const std::vector<uint8_t>& head, uint64_t fileSize) {
    if (!isRealMediaFile(head)) return std::nullopt;
    for (size_t offset = 0; offset + 8 <= head.size();) {
        const uint32_t size = bigEndian32(head, offset + 4);
        const bool data = std::memcmp(head.data() + offset, "DATA", 4) == 0;
        if (data) return "no properties chunk before the data";
        if (size < 8) return "a header chunk shorter than its id and size";
        // The sum is made in 64 bits, so a size near 4 GiB cannot wrap round and pass.
        if (offset + uint64_t(size) > fileSize) return "a header chunk longer than the file";
        if (std::memcmp(head.data() + offset, "PROP", 4) == 0) {
            if (size < kPropertiesSize) return "a properties chunk shorter than its fields";
            return std::nullopt;
        }
        offset += size;
    }
    return "no properties chunk in the header";
}

}  // namespace wavelon
