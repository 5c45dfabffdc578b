/*
 * Sends paths and probe results through a protocol of one text line each and checks that they come
 * back unchanged. requestLine and answerLine write a line with its closing newline, while
 * parseRequest and parseAnswer take it without, so the tests cut the last character off in
 * between. Tabs separate the fields of an answer, so tabs, line breaks and backslashes inside a
 * text have to travel escaped. Hand-written lines then fix what the parser accepts from other
 * versions and what it refuses.
 */
#include "engine/probe/ProbeProtocol.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

TEST(ProbeProtocol, PathsWithLineBreaksTabsAndBackslashesKeepOneLine) {
    // The fourth path holds a backslash and the letter n, which would come back as a line break if
    // backslashes were not escaped themselves.
    for (const std::string path :
         {"/music/a.mp3", "/m/tab\there", "/m/new\nline\r", "/m/back\\n", "/음악/노래.wav"}) {
        const std::string line = requestLine(path);
        // The first newline must be the closing one; a raw break from the path would be found
        // earlier.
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

TEST(ProbeProtocol, AFailureCarriesItsCauseAndTheMissingDecoder) {
    const struct {
        PlaybackFailure cause;
        std::string decoder;
    } cases[] = {
        {PlaybackFailure::NotMedia, ""},
        {PlaybackFailure::Missing, ""},
        {PlaybackFailure::Damaged, ""},
        {PlaybackFailure::NoDecoder, "MPEG-4 AAC\tdecoder\n"},
        {PlaybackFailure::NoDecoder, std::string(kMaxTextBytes + 10, 'd')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.cause));
        const std::string line = answerLine(ProbeAnswer{std::nullopt, "why", c.cause, c.decoder});
        ASSERT_EQ(line.find('\n'), line.size() - 1);
        const auto parsed = parseAnswer(line.substr(0, line.size() - 1));
        ASSERT_TRUE(parsed);
        EXPECT_FALSE(parsed->facts);
        EXPECT_EQ(parsed->failure, "why");
        EXPECT_EQ(int(parsed->cause), int(c.cause));
        // The last case is ten bytes over the limit and comes back cut to kMaxTextBytes; shorter
        // texts pass whole.
        EXPECT_EQ(parsed->missingDecoder, c.decoder.substr(0, kMaxTextBytes));
    }
}

// An older program gives no cause; a newer one may give causes and fields this side does
// not know: they read as a file that is no media, as every failure did before causes.
TEST(ProbeProtocol, AFailureWithoutACauseThisSideKnows_IsNotMedia) {
    const struct {
        const char* line;
        PlaybackFailure cause;
        const char* decoder;
    } cases[] = {
        {"failed\twhy", PlaybackFailure::NotMedia, ""},
        {"failed\twhy\tdamaged", PlaybackFailure::Damaged, ""},
        {"failed\twhy\tsomething-new\tx", PlaybackFailure::NotMedia, "x"},
        {"failed\twhy\t\t", PlaybackFailure::NotMedia, ""},
        {"failed\twhy\tno-decoder\tAAC\tmore\tto come", PlaybackFailure::NoDecoder, "AAC"},
    };
    // An unknown cause does not spoil the rest of the line: its decoder "x" is still read, and
    // fields after the decoder are ignored.
    for (const auto& c : cases) {
        const auto parsed = parseAnswer(c.line);
        ASSERT_TRUE(parsed) << c.line;
        EXPECT_EQ(parsed->failure, "why") << c.line;
        EXPECT_EQ(int(parsed->cause), int(c.cause)) << c.line;
        EXPECT_EQ(parsed->missingDecoder, c.decoder) << c.line;
    }
}

TEST(ProbeProtocol, LongTextsAreCutAtACharacterBoundary) {
    ProbeFacts facts;
    facts.title = "a";
    // With the leading "a" the title has 1 + 3 * 3000 = 9001 bytes.
    for (int i = 0; i < 3000; ++i) facts.title += "가";  // three bytes each
    const std::string line = answerLine(ProbeAnswer{facts, {}});
    const auto parsed = parseAnswer(line.substr(0, line.size() - 1));
    ASSERT_TRUE(parsed && parsed->facts);
    EXPECT_LE(parsed->facts->title.size(), kMaxTextBytes);
    // Without the one-byte "a" the rest must be whole three-byte characters; a cut inside one
    // would leave a remainder of 1 or 2.
    EXPECT_EQ((parsed->facts->title.size() - 1) % 3, 0u);
}

TEST(ProbeProtocol, MalformedAnswersAreRefused) {
    // Covers missing fields, negative or non-numeric numbers, an unknown escape, a backslash with
    // nothing after it and an unknown first word. A bad escape in the decoder field refuses the
    // whole failure, unlike an unknown cause.
    for (const std::string line :
         {"", "ok", "ok\taudio/x-wav\t1\t2", "ok\ta\t-1\t0\t2\tt\ta\tr", "ok\ta\tx\t0\t2\tt\ta\tr",
          "failed\tbad\\qescape", "failed\tend\\", "maybe\tso",
          "failed\ta\tno-decoder\tbad\\qescape", "failed\ta\tno-decoder\tend\\"})
        EXPECT_FALSE(parseAnswer(line)) << line;
}

}  // namespace
}  // namespace wavelon
