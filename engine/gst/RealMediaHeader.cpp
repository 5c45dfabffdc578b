/*
 * Recognises RealMedia files and walks their chunks to the properties, whose index offset is 0
 * when there is no index. Each doubtful case answers true.
 */
#include "engine/gst/RealMediaHeader.h"

#include <cstring>

namespace wavelon {
namespace {

uint32_t bigEndian32(const std::vector<uint8_t>& bytes, size_t offset) {
    return uint32_t(bytes[offset]) << 24 | uint32_t(bytes[offset + 1]) << 16 |
           uint32_t(bytes[offset + 2]) << 8 | uint32_t(bytes[offset + 3]);
}

// PROP: id, size, version (2), five rates and sizes, duration, preroll (4 each), then
// the index offset
constexpr size_t kIndexOffsetField = 4 + 4 + 2 + 7 * 4;

}  // namespace

bool isRealMediaFile(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), ".RMF", 4) == 0;
}

bool realMediaHasIndex(const std::vector<uint8_t>& head) {
    size_t offset = 0;
    while (offset + 8 <= head.size()) {
        // A chunk's size includes its own eight bytes of id and size, so adding it leads to the
        // next chunk.
        const uint32_t size = bigEndian32(head, offset + 4);
        if (std::memcmp(head.data() + offset, "PROP", 4) == 0) {
            if (offset + kIndexOffsetField + 4 > head.size()) return true;
            return bigEndian32(head, offset + kIndexOffsetField) != 0;
        }
        // A smaller size cannot be valid, and 0 would keep the loop at the same place for ever.
        if (size < 8) return true;
        offset += size;
    }
    return true;
}

}  // namespace wavelon
