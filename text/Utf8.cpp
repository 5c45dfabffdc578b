/*
 * Measures the UTF-8 sequence at a position, and validates a text by stepping through it with
 * those lengths.
 */
#include "text/Utf8.h"

namespace wavelon {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::size_t utf8SequenceLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 1;
    unsigned char low = 0x80;   // allowed range of the second byte, which rules out
    unsigned char high = 0xBF;  // overlong forms, surrogates and values past U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        // ED A0 to ED BF would encode surrogates, so the second byte ends at 9F here.
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 1;
    }
    // Checked before the following bytes are read, which keeps a sequence cut off at the end
    // within bounds.
    if (pos + length > text.size()) {
        return 1;
    }
    const auto second = static_cast<unsigned char>(text[pos + 1]);
    if (second < low || second > high) {
        return 1;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[pos + i]))) {
            return 1;
        }
    }
    return length;
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceLength(text, i);
        // Length 1 means either ASCII or a malformed byte; the high bit tells them apart. For E0
        // 80 the second byte is below A0, so the length is 1 and the text is invalid.
        if (length == 1 && static_cast<unsigned char>(text[i]) >= 0x80) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace wavelon
