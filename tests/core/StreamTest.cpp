// Internet radio in the core: the info line of a stream, its songs as they change, and a
// stream that cannot be reached or drops, ended like an entry that failed.
#include <string>
#include <vector>

#include "core/DisplayTexts.h"
#include "tests/core/PlayerFixture.h"

namespace wavelon {
namespace {

const std::string kStation = "http://radio.example:8000";

class StreamTest : public testing::PlayerFixture {
protected:
    // a stream entry, then a file
    void addStreamAndFile() {
        ASSERT_TRUE(playlist.appendEntry(kStation, "live.mp3"));
        ASSERT_TRUE(playlist.appendEntry("/m", "e1.mp3"));
    }
    void openStream(const std::string& title, const std::string& station) {
        engine.title = title;
        engine.station = station;
        sequencer.play();
        engine.raiseClipOpened();
    }
    // what the label showed, written twice: every rotation of a line lies in it
    std::string shown() const { return window.lblIndexCaption + window.lblIndexCaption; }
};

TEST_F(StreamTest, InfoLine_TitleAndStation_AuthorOnlyWhenTheStreamGivesOne) {
    const struct {
        std::string title, author, station, line;
    } cases[] = {
        {"Song A", "", "Radio 1", "곡 명 - Song A  [방송국:Radio 1]       "},
        {"Song A", "Band", "Radio 1", "곡 명 - Song A  [만든이:Band]  [방송국:Radio 1]       "},
        // before the first song is announced, the entry stands for the title
        {"", "", "radio.example:8000", "곡 명 - 1. live.mp3  [방송국:radio.example:8000]       "},
    };
    addStreamAndFile();
    playlist.selectEntry(0);
    for (const auto& c : cases) {
        engine.author = c.author;
        engine.title = c.title;
        engine.station = c.station;
        marquee.composeInfoLine();
        std::string line = c.line;
        EXPECT_EQ(marquee.text(), rotateText(line)) << c.title << "/" << c.author;
        EXPECT_EQ(marquee.text().find(texts::kRightsOpen), std::string::npos);
    }
}

TEST_F(StreamTest, NewSong_ShowsAtOnce_ScrollingOrFixed_NotOverThePauseText) {
    addStreamAndFile();
    openStream("Song A", "Radio 1");
    ASSERT_NE(shown().find("곡 명 - Song A  [방송국:Radio 1]"), std::string::npos);

    engine.title = "Song B";
    engine.raiseClipTextsChanged();
    EXPECT_NE(shown().find("곡 명 - Song B  [방송국:Radio 1]"), std::string::npos);
    EXPECT_EQ(marquee.text().find("Song A"), std::string::npos);

    marquee.titleClicked();  // the fixed title
    engine.title = "Song C";
    engine.raiseClipTextsChanged();
    EXPECT_EQ(window.lblIndexCaption, "곡 명 - Song C");

    marquee.titleClicked();  // scrolling again
    sequencer.pause();
    engine.title = "Song D";
    engine.raiseClipTextsChanged();
    EXPECT_EQ(window.lblIndexCaption, std::string(texts::kPausedCaption));
    sequencer.play();
    marquee.tick();
    EXPECT_NE(shown().find("곡 명 - Song D"), std::string::npos);
}

TEST_F(StreamTest, Unreachable_NamesTheStreamWithoutItsPassword_AndTheListGoesOn) {
    ASSERT_TRUE(playlist.appendEntry("http://me:secret@radio.example:8000", "live.mp3"));
    addEntries(1);
    sequencer.play();
    engine.raiseClipFailed(PlaybackFailure::StreamUnavailable);
    EXPECT_EQ(window.lblIndexCaption,
              "http://radio.example:8000/live.mp3 방송에 연결할 수 없습니다");
    sequencer.advanceTick();
    EXPECT_EQ(started().back(), "e0");
    // a metafile that lists a stream is named by its file name
    engine.source = "/m/radio.ram";
    engine.raiseClipFailed(PlaybackFailure::StreamUnavailable);
    EXPECT_EQ(window.lblIndexCaption, "radio.ram 방송에 연결할 수 없습니다");
}

TEST_F(StreamTest, NoDecoder_NamesWhatIsMissing_AndTheListGoesOn) {
    ASSERT_TRUE(playlist.appendEntry(kStation, "live.aac"));
    addEntries(1);
    const struct {
        PlaybackFailure cause;
        std::string missing, notice;
    } cases[] = {
        {PlaybackFailure::NoDecoder, "MPEG-4 AAC decoder",
         "live.aac 파일을 연주할 수 없습니다 (MPEG-4 AAC decoder)"},
        {PlaybackFailure::StreamUnavailable, "MPEG-4 AAC decoder",
         kStation + "/live.aac 방송에 연결할 수 없습니다 (MPEG-4 AAC decoder)"},
        // an engine that cannot tell says what it did before
        {PlaybackFailure::NoDecoder, "", "live.aac 파일을 연주할 수 없습니다"},
    };
    for (const auto& c : cases) {
        engine.missing = c.missing;
        playlist.selectEntry(0);
        sequencer.play();
        ASSERT_EQ(engine.source, kStation + "/live.aac");
        engine.raiseClipFailed(c.cause);
        EXPECT_EQ(window.lblIndexCaption, c.notice);
        sequencer.advanceTick();
        EXPECT_EQ(started().back(), "e0");
        sequencer.stop();
    }
}

TEST_F(StreamTest, LostAfterItOpened_EndsLikeAFailedEntry_AndTheNextEntryPlays) {
    addStreamAndFile();
    openStream("Song A", "Radio 1");
    ASSERT_TRUE(sequencer.clipOpen());
    engine.raiseClipFailed(PlaybackFailure::StreamLost);
    EXPECT_FALSE(sequencer.clipOpen());
    EXPECT_EQ(window.lblIndexCaption, kStation + "/live.mp3 방송이 끊겼습니다");
    sequencer.advanceTick();
    EXPECT_EQ(started(), (std::vector<std::string>{kStation + "/live.mp3", "e1"}));
}

TEST_F(StreamTest, LostAlone_TheListStopsAfterIt) {
    ASSERT_TRUE(playlist.appendEntry(kStation, "live.mp3"));
    openStream("Song A", "Radio 1");
    engine.raiseClipFailed(PlaybackFailure::StreamLost);
    EXPECT_FALSE(sequencer.advancePending());
    EXPECT_FALSE(window.isEnabled(PlayerTimer::tmrisplay));
}

TEST_F(StreamTest, LostWhileHaltedForShutdown_StartsNothing) {
    addStreamAndFile();
    openStream("Song A", "Radio 1");
    sequencer.haltForShutdown();
    engine.raiseClipFailed(PlaybackFailure::StreamLost);
    sequencer.advanceTick();
    EXPECT_TRUE(sequencer.clipOpen());
    EXPECT_EQ(started(), std::vector<std::string>{kStation + "/live.mp3"});
}

}  // namespace
}  // namespace wavelon
