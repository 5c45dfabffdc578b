#include "text/TextCaps.h"

#include <gtest/gtest.h>

#include <string>

#include "text/Utf8.h"

namespace wavelon {
namespace {

const std::string kEllipsis = "\xE2\x80\xA6";
const std::string kReplacement = "\xEF\xBF\xBD";

std::string repeated(const std::string& unit, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += unit;
    return text;
}

struct Case {
    const char* what;
    std::string given;
    std::size_t maxCodePoints;
    std::size_t maxBytes;
    std::string shown;
};

TEST(ShownText, HostileTexts) {
    const Case cases[] = {
        {"plain", "제목 Title", 1024, std::string::npos, "제목 Title"},
        {"line breaks become one blank", "Artist\r\nTitle\tLive", 1024, std::string::npos,
         "Artist Title Live"},
        {"escape, bell, NUL and DEL go", "a\x1B[31mb\x07\x7F" + std::string(1, '\0') + "c", 1024,
         std::string::npos, "a[31mbc"},
        {"C1 controls go",
         "a\xC2\x85\xC2\x9B"
         "b\xC2\xA0",
         1024, std::string::npos, "ab\xC2\xA0"},
        {"bytes that are no UTF-8 nor CP949",
         "a\xFF\xFE\xFF"
         "b",
         1024, std::string::npos, "a" + kReplacement + kReplacement + kReplacement + "b"},
        {"CP949 is decoded", "\xC1\xA6\xB8\xF1", 1024, std::string::npos, "제목"},
        {"cut after code points, its last one an ellipsis", "abcdef", 4, std::string::npos,
         "abc" + kEllipsis},
        {"exactly the bound is no cut", "abcd", 4, std::string::npos, "abcd"},
        {"a removed control past the bound is no cut", "abcd\x07", 4, std::string::npos, "abcd"},
        // 가 is three bytes: eight bytes hold two of them, or one and the ellipsis
        {"a byte bound never splits a syllable", "가나다라", 1024, 8, "가" + kEllipsis},
        {"a byte bound on a whole syllable", "가나다", 1024, 9, "가나다"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownText(c.given, c.maxCodePoints, c.maxBytes), c.shown) << c.what;
    }
}

TEST(ShownText, AHugeTextComesBackWithinItsBounds) {
    const std::string huge = repeated("가", 3 * 1024 * 1024) + repeated("\r\n\x1B", 1000);
    const std::string shown = shownText(huge);
    EXPECT_TRUE(isValidUtf8(shown));
    EXPECT_EQ(shown, repeated("가", kMaxShownCodePoints - 1) + kEllipsis);

    const std::string name = shownText(huge, kMaxShownCodePoints, kMaxStreamNameBytes);
    EXPECT_LE(name.size(), kMaxStreamNameBytes);
    EXPECT_EQ(name, repeated("가", 84) + kEllipsis);

    // a cut inside a syllable's bytes: what is left of it is no character
    const std::string split = repeated("가", 10).substr(0, 29);
    EXPECT_EQ(shownText(split), repeated("가", 9) + kReplacement + kReplacement);
}

}  // namespace
}  // namespace wavelon
