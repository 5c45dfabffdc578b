/*
 * Converts CP949 bytes to UTF-8 through the system's iconv, and chooses for display between text
 * that already is UTF-8 and text that needs converting.
 */
#include "text/LegacyCodePage.h"

#include <iconv.h>

#include "text/Utf8.h"

#include <memory>
#include <vector>

namespace wavelon {

std::optional<std::string> cp949ToUtf8(std::string_view bytes) {
    const iconv_t opened = ::iconv_open("UTF-8", "CP949");
    if (opened == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    // Closes the converter on every return below.
    const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, ::iconv_close);

    std::string input(bytes);
    // a CP949 character of one or two bytes becomes at most three bytes of UTF-8
    std::vector<char> output(bytes.size() * 3 + 1);
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    if (::iconv(opened, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) ||
        inLeft != 0)
        return std::nullopt;
    return std::string(output.data(), output.size() - outLeft);
}

std::string shownAsUtf8(std::string_view bytes) {
    // UTF-8 is tested first, because many UTF-8 byte sequences are valid CP949 too and would turn
    // into wrong letters.
    if (isValidUtf8(bytes)) return std::string(bytes);
    if (std::optional<std::string> text = cp949ToUtf8(bytes)) return *text;
    return std::string(bytes);
}

}  // namespace wavelon
