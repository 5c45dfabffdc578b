/*
 * Turns header bytes of unstated encoding into UTF-8, trying Latin-1 last because it accepts any
 * byte and would hide a better reading.
 */
#include "engine/gst/LegacyText.h"

#include <cstdint>

#include "text/LegacyCodePage.h"
#include "text/Utf8.h"

namespace wavelon {
namespace {

std::string fromLatin1(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto code = static_cast<uint8_t>(c);
        if (code < 0x80) {
            out.push_back(c);
        } else {
            // Two bytes cover 0x80 to 0xFF: 0xE9 becomes 0xC3 0xA9.
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

}  // namespace

std::string textFromLegacyBytes(std::string_view bytes) {
    if (isValidUtf8(bytes)) return std::string(bytes);
    if (auto korean = cp949ToUtf8(bytes)) return *korean;
    return fromLatin1(bytes);
}

}  // namespace wavelon
