/*
 * Trims, lowers, decodes and classifies text byte by byte, with ASCII tests of its own; the stream
 * URL check builds on the scheme length and the lowering.
 */
#include "text/PlainText.h"

namespace wavelon {

namespace {

bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Returns -1 for a byte that is no hex digit, which percentDecoded() tests before it uses the
// value.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The result points into the caller's text and must not outlive it.
std::string_view trimmedAscii(std::string_view text) {
    while (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string asciiLowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string percentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%41" gives 4 * 16 + 1 = 65, "A". Decoded bytes are not looked at again, so "%2541" ends
        // as "%41".
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
            hexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::size_t urlSchemeLength(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.empty() || !isLetter(text[0])) return 0;
    std::size_t i = 1;
    while (i < text.size() && (isLetter(text[i]) || isDigit(text[i]) || text[i] == '+' ||
                               text[i] == '-' || text[i] == '.'))
        ++i;
    // "http:" stops at i = 4 and gives 5; "C:" stops at 1 and gives 0.
    return i >= 2 && i < text.size() && text[i] == ':' ? i + 1 : 0;
}

bool isStreamUrl(std::string_view text) {
    // Without a scheme this is empty, so the test below fails.
    const std::string scheme = asciiLowered(text.substr(0, urlSchemeLength(text)));
    if ((scheme != "http:" && scheme != "https:") || text.substr(scheme.size(), 2) != "//" ||
        text.size() <= scheme.size() + 2)
        return false;
    for (const char c : text) {
        // The cast keeps bytes from 0x80 up from turning negative and passing for control bytes.
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7F') return false;
    }
    return true;
}

}  // namespace wavelon
