// A header's bytes in the head of an HTTP answer, as the server sent them.
#include "engine/gst/RawStationName.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

TEST(RawStationName, AHeadersValueIsItsBytes_NamedInAnyCase) {
    const std::string head =
        "ICY 200 OK\r\nicy-name: icy-name\r\nContent-Type: audio/mpeg\r\n"
        "ICY-NAME:  \xC7\xD1\xB1\xB9 \r\nbroken line\r\nLocation:/x";
    EXPECT_EQ(rawHeaderValue(head, "content-type"), "audio/mpeg");
    EXPECT_EQ(rawHeaderValue(head, "Icy-Name"), "icy-name") << "the first one counts";
    EXPECT_EQ(rawHeaderValue(head, "location"), "/x");
    EXPECT_EQ(rawHeaderValue(head, "icy-genre"), std::nullopt);
    EXPECT_EQ(rawHeaderValue("icy-name: not a header but the status line", "icy-name"),
              std::nullopt);
}

}  // namespace
}  // namespace wavelon
