/*
 * Builds the display string in one pass over text already brought to UTF-8. Each unit is kept,
 * replaced or skipped, and both limits are tested before it is appended. The tail is taken back
 * for the ellipsis only once a unit has failed to fit, so text that exactly fills a limit stays
 * whole.
 */
#include "text/TextCaps.h"

#include "text/LegacyCodePage.h"
#include "text/Utf8.h"

namespace wavelon {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

bool isBreak(unsigned char c) {
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isControl(std::string_view unit) {
    const auto lead = static_cast<unsigned char>(unit[0]);
    if (unit.size() == 1) return lead < 0x20 || lead == 0x7F;
    // U+0080..U+009F
    return unit.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(unit[1]) < 0xA0;
}

void dropLastCodePoint(std::string& text) {
    // An empty text would wrap this index, so callers check first.
    std::size_t at = text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    text.resize(at);
}

}  // namespace

std::string shownText(std::string_view bytes, std::size_t maxCodePoints, std::size_t maxBytes) {
    const std::string text = shownAsUtf8(bytes);
    std::string out;
    std::size_t points = 0;
    bool afterBreak = false;
    bool cut = false;
    for (std::size_t i = 0; i < text.size();) {
        std::string_view unit = std::string_view(text).substr(i, utf8SequenceLength(text, i));
        i += unit.size();
        const bool lineBreak = unit.size() == 1 && isBreak(static_cast<unsigned char>(unit[0]));
        if (lineBreak) {
            // CR LF gives one blank; a control character skipped between breaks does not end the
            // run.
            if (afterBreak) continue;
            unit = " ";
        } else if (isControl(unit)) {
            continue;
        } else if (unit.size() == 1 && static_cast<unsigned char>(unit[0]) >= 0x80) {
            unit = kReplacement;
        }
        afterBreak = lineBreak;
        if (points == maxCodePoints || out.size() + unit.size() > maxBytes) {
            cut = true;
            break;
        }
        out.append(unit);
        ++points;
    }
    if (cut) {
        // With maxCodePoints 3, "abcd" stops at d with three points; c is dropped, leaving "ab"
        // plus the ellipsis.
        while (!out.empty() &&
               (points + 1 > maxCodePoints || out.size() + kEllipsis.size() > maxBytes)) {
            dropLastCodePoint(out);
            --points;
        }
        out.append(kEllipsis);
    }
    return out;
}

}  // namespace wavelon
