#include "engine/probe/ProbeProtocol.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

TEST(ProbeProtocol, PathsWithLineBreaksTabsAndBackslashesKeepOneLine) {
    for (const std::string path :
         {"/music/a.mp3", "/m/tab\there", "/m/new\nline\r", "/m/back\\n", "/음악/노래.wav"}) {
        const std::string line = requestLine(path);
        ASSERT_EQ(line.find('\n'), line.size() - 1) << path;
        EXPECT_EQ(parseRequest(line.substr(0, line.size() - 1)), path);
    }
}

TEST(ProbeProtocol, AnswersCarryFactsOrTheReason) {
    ProbeFacts facts{"audio/x-wav", "제목\tone\nline", "artist\\", "", 1000, 1411200, 2};
    std::string line = answerLine(ProbeAnswer{facts, {}});
    ASSERT_EQ(line.find('\n'), line.size() - 1);
    auto parsed = parseAnswer(line.substr(0, line.size() - 1));
    ASSERT_TRUE(parsed && parsed->facts);
    EXPECT_EQ(parsed->facts->type, facts.type);
    EXPECT_EQ(parsed->facts->title, facts.title);
    EXPECT_EQ(parsed->facts->author, facts.author);
    EXPECT_EQ(parsed->facts->lengthMs, 1000);
    EXPECT_EQ(parsed->facts->bitRate, 1411200);
    EXPECT_EQ(parsed->facts->channels, 2);

    line = answerLine(ProbeAnswer{std::nullopt, "no decoder\nfor it"});
    parsed = parseAnswer(line.substr(0, line.size() - 1));
    ASSERT_TRUE(parsed);
    EXPECT_FALSE(parsed->facts);
    EXPECT_EQ(parsed->failure, "no decoder\nfor it");
}

TEST(ProbeProtocol, LongTextsAreCutAtACharacterBoundary) {
    ProbeFacts facts;
    facts.title = "a";
    for (int i = 0; i < 3000; ++i) facts.title += "가";  // three bytes each
    const std::string line = answerLine(ProbeAnswer{facts, {}});
    const auto parsed = parseAnswer(line.substr(0, line.size() - 1));
    ASSERT_TRUE(parsed && parsed->facts);
    EXPECT_LE(parsed->facts->title.size(), kMaxTextBytes);
    EXPECT_EQ((parsed->facts->title.size() - 1) % 3, 0u);
}

TEST(ProbeProtocol, MalformedAnswersAreRefused) {
    for (const std::string line :
         {"", "ok", "ok\taudio/x-wav\t1\t2", "ok\ta\t-1\t0\t2\tt\ta\tr", "ok\ta\tx\t0\t2\tt\ta\tr",
          "failed\tbad\\qescape", "failed\tend\\", "maybe\tso", "failed\ta\tb"})
        EXPECT_FALSE(parseAnswer(line)) << line;
}

}  // namespace
}  // namespace wavelon
