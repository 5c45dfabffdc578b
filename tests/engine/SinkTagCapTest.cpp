// Texts of any length reach the sound server as a short stream name.
#include "EngineFixture.h"
#include "engine/gst/SinkTagCap.h"
#include "text/TextCaps.h"
#include "text/Utf8.h"

#include <string>

namespace wavelon::enginetest {
namespace {

std::string repeated(const std::string& unit, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += unit;
    return text;
}

std::string stringAt(const GstTagList* tags, const char* tag, guint index) {
    const gchar* value = nullptr;
    return gst_tag_list_peek_string_index(tags, tag, index, &value) && value ? value : "";
}

void expectFitForSink(const std::string& text) {
    EXPECT_LE(text.size(), kMaxStreamNameBytes);
    EXPECT_TRUE(isValidUtf8(text));
    EXPECT_EQ(text.find_first_of("\r\n\x1B\x07"), std::string::npos);
}

TEST(SinkTagCap, EveryTextTagIsCutOnAWholeCharacter_OtherTagsStay) {
    const std::string title = "\r\n" + repeated("가", 30000) + "\x1B\x07";
    const std::string url = "http://host/" + repeated("a", 70000);
    GstTagList* tags =
        gst_tag_list_new(GST_TAG_TITLE, title.c_str(), GST_TAG_ARTIST, "가수", GST_TAG_LOCATION,
                         url.c_str(), GST_TAG_BITRATE, 128000u, nullptr);
    gst_tag_list_add(tags, GST_TAG_MERGE_APPEND, GST_TAG_ARTIST, title.c_str(), nullptr);
    gst_tag_list_set_scope(tags, GST_TAG_SCOPE_GLOBAL);

    GstTagList* cut = tagsForSink(tags);
    ASSERT_NE(cut, nullptr);
    const std::string cutTitle = stringAt(cut, GST_TAG_TITLE, 0);
    expectFitForSink(cutTitle);
    EXPECT_EQ(cutTitle.substr(0, 7), " 가가");
    EXPECT_EQ(stringAt(cut, GST_TAG_ARTIST, 0), "가수");
    expectFitForSink(stringAt(cut, GST_TAG_ARTIST, 1));
    expectFitForSink(stringAt(cut, GST_TAG_LOCATION, 0));
    guint bitRate = 0;
    EXPECT_TRUE(gst_tag_list_get_uint(cut, GST_TAG_BITRATE, &bitRate));
    EXPECT_EQ(bitRate, 128000u);
    EXPECT_EQ(gst_tag_list_get_scope(cut), GST_TAG_SCOPE_GLOBAL);
    // what was cut once needs no further cut; short texts are left alone
    EXPECT_EQ(tagsForSink(cut), nullptr);
    gst_tag_list_unref(cut);
    gst_tag_list_unref(tags);
}

// The sink's own tag message is where the engine reads a clip's title from, so the title
// it reports is what the sink was given.
TEST_F(EngineTest, AHugeTitleReachesTheSinkCut) {
    const std::string path = scratchDir() + "/long title.wav";
    testmedia::writeTone(path, 0.5, 440, {repeated("제목", 12000) + "\r\n\x1B", "가수", ""});
    ASSERT_TRUE(startAndOpen(path));
    ASSERT_TRUE(runUntil([&] { return !engine.clipTitle().empty(); }));
    expectFitForSink(engine.clipTitle());
    EXPECT_EQ(engine.clipTitle().substr(0, 12), "제목제목");
    EXPECT_EQ(engine.clipAuthor(), "가수");
}

}  // namespace
}  // namespace wavelon::enginetest
