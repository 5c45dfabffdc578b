#include <string>

#include "core/DisplayTexts.h"
#include "tests/core/PlayerFixture.h"
#include "text/TextCaps.h"
#include "text/Utf8.h"

namespace wavelon {
namespace {

using testing::PlayerFixture;

// Works on its own copy because rotateText changes its argument; the caller's text stays as the
// reference.
std::string rotated(std::string text, int times) {
    for (int i = 0; i < times; ++i) {
        rotateText(text);
    }
    return text;
}

// Counts the steps of one full round, so rotating that many times must give the text back. The
// loop ends only because each sequence length is at least one, also for invalid bytes.
std::size_t codePoints(const std::string& text) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += utf8SequenceLength(text, pos)) {
        ++n;
    }
    return n;
}

TEST(RotateText, MovesTheFirstCharacterToTheEndInPlace) {
    std::string text = "abc";
    EXPECT_EQ(rotateText(text), "bca");
    EXPECT_EQ(text, "bca");
    std::string empty;
    EXPECT_EQ(rotateText(empty), "");
    std::string one = "a";
    EXPECT_EQ(rotateText(one), "a");
}

TEST(RotateText, KoreanSyllablesMoveWhole) {
    const std::string prefix(texts::kTitlePrefix);  // a three-byte syllable first
    std::string text = prefix;
    EXPECT_EQ(rotateText(text), prefix.substr(3) + prefix.substr(0, 3));
    const std::string info(texts::kNoInformation);
    // A full round returns to the start only if each step moves a whole syllable.
    EXPECT_EQ(rotated(info, static_cast<int>(codePoints(info))), info);
    std::string syllable = info.substr(0, 3);
    EXPECT_EQ(rotateText(syllable), info.substr(0, 3));
}

TEST(RotateText, InvalidBytesMoveOneByOneAndNothingIsLost) {
    // The literals are split because a hex escape runs on through following hex digits: "\xffab"
    // would be read as one escape. The last case passes its length to keep the leading NUL.
    const std::string cases[] = {
        "\xff"
        "ab",
        "\xe3\x81"
        "!",
        "!\xc3",
        "\xed\xa0\x80z",
        "\xf0\x9f\x8e\xb5!",
        std::string("\0x", 2)};
    for (const std::string& text : cases) {
        std::string copy = text;
        rotateText(copy);
        EXPECT_EQ(copy.size(), text.size());
        EXPECT_EQ(rotated(text, static_cast<int>(codePoints(text))), text);
    }
    std::string broken =
        "\xe3\x81"
        "!";
    // E3 announces three bytes but only one continuation byte follows, so E3 moves alone.
    EXPECT_EQ(rotateText(broken),
              "\x81"
              "!"
              "\xe3");
    std::string emoji = "\xf0\x9f\x8e\xb5!";
    EXPECT_EQ(rotateText(emoji), "!\xf0\x9f\x8e\xb5");
}

class MarqueeTest : public PlayerFixture {
protected:
    std::string line(const std::string& title, const std::string& author,
                     const std::string& rights) {
        return std::string(texts::kTitlePrefix) + title + std::string(texts::kAuthorOpen) + author +
               std::string(texts::kAuthorClose) + std::string(texts::kRightsOpen) + rights +
               std::string(texts::kRightsClose);
    }
};

TEST_F(MarqueeTest, MissingAuthorAndRightsShowNoInformation) {
    addEntries(1);
    engine.title = "Song";
    sequencer.play();
    engine.raiseClipOpened();
    const std::string info(texts::kNoInformation);
    const std::string full = line("Song", info, info);
    EXPECT_EQ(window.lblIndexCaption, rotated(full, 1)) << "the label starts one character in";
    EXPECT_EQ(marquee.text(), rotated(full, 1));
}

TEST_F(MarqueeTest, MissingTitleFallsBackToTheSelectedEntrysText) {
    addEntries(4);
    engine.author = "A";
    engine.rights = "R";
    // Row 2 is both where play starts and the source of the fallback title, whose number counts
    // from one: "3. e2.mp3".
    playlist.selectInView(PlaylistView::ListInfo, 2);
    sequencer.play();
    engine.raiseClipOpened();
    EXPECT_EQ(marquee.currentNumber(), 3);
    EXPECT_EQ(marquee.text(), rotated(line("3. e2.mp3", "A", "R"), 1));
}

// Names and tags in the Korean legacy code page (CP949) scroll as Hangul and Hanja, one
// character a step: "深가" looks like a three-byte UTF-8 sequence and a stray byte, and
// "똠" has a letter as its second byte.
TEST_F(MarqueeTest, LegacyTextsScrollByWholeCharacters) {
    const struct {
        const char* name;
        const char* author;
        const char* shownName;
        const char* shownAuthor;
    } cases[] = {
        {"\xe4\xa2\xb0\xa1.mp3", "\xb3\xeb\xb7\xa1", "深가.mp3", "노래"},
        {"\xb3\xeb\xb7\xa1 \x8c\x63.mp3", "A", "노래 똠.mp3", "A"},
    };
    for (const auto& c : cases) {
        // A fresh list and marquee for each case keep the entry number at 1, while the engine and
        // window are the fixture's.
        Playlist list{window};
        Marquee legacy{engine, list, window, window};
        ASSERT_TRUE(list.appendEntry("/m", c.name));
        list.selectInView(PlaylistView::ListInfo, 0);
        engine.author = c.author;
        legacy.composeInfoLine();
        const std::string full = line(std::string("1. ") + c.shownName, c.shownAuthor,
                                      std::string(texts::kNoInformation));
        // composeInfoLine has already shown step 1, so the check comes before the tick. Running to
        // the character count covers a whole round.
        for (int step = 1; step <= static_cast<int>(codePoints(full)); ++step) {
            ASSERT_EQ(window.lblIndexCaption, rotated(full, step)) << c.shownName << step;
            legacy.tick();  // nothing plays: the label alone moves
        }
    }
}

// Texts of megabytes from a clip or a station keep the line to a few thousand characters,
// with no control character to reach the label, caption or tooltip.
TEST_F(MarqueeTest, HugeTextsKeepTheLineBounded) {
    const std::string huge = std::string(4 * 1024 * 1024, 'x') + "\r\n";
    const std::size_t bound = 3 * kMaxShownCodePoints + 40;
    addEntries(1);
    engine.title = "\x1B]0;\x07" + huge;
    engine.author = huge;
    engine.rights = huge;
    sequencer.play();
    engine.raiseClipOpened();
    EXPECT_LE(codePoints(marquee.text()), bound);
    EXPECT_EQ(marquee.text().find_first_of("\r\n\x1B\x07"), std::string::npos);
    marquee.tick();
    for (const std::string& shown :
         {window.lblIndexCaption, window.windowCaption, window.lblIndexToolTip})
        EXPECT_LE(codePoints(shown), bound);

    engine.station = huge;
    engine.raiseClipTextsChanged();
    EXPECT_LE(codePoints(marquee.text()), bound);

    const std::string url = "http://host/" + std::string(kMaxLocationBytes, 'u');
    EXPECT_LE(codePoints(failureNotice(url, PlaybackFailure::StreamLost)),
              kMaxShownCodePoints + 40);
}

TEST_F(MarqueeTest, NothingSelectedGivesNumberZeroAndAnEmptyTitle) {
    addEntries(1);
    engine.setPath("/elsewhere/a.mp3");  // a clip the list did not start
    engine.start();
    engine.raiseClipOpened();
    EXPECT_EQ(marquee.currentNumber(), 0);
    const std::string info(texts::kNoInformation);
    EXPECT_EQ(marquee.text(), rotated(line("", info, info), 1));
}

TEST_F(MarqueeTest, TickWhilePlayingMovesLabelCaptionAndTooltip) {
    addEntries(1);
    engine.title = "Title";
    sequencer.play();
    engine.raiseClipOpened();
    const std::string before = marquee.text();
    // One tick takes three steps, one for each display. If the text were "abcd", the label would
    // show "bcda", the caption "cdab" and the tooltip "dabc".
    marquee.tick();
    EXPECT_EQ(window.lblIndexCaption, rotated(before, 1));
    EXPECT_EQ(window.windowCaption, rotated(before, 2));
    EXPECT_EQ(window.lblIndexToolTip, rotated(before, 3));
    EXPECT_EQ(marquee.text(), rotated(before, 3));
}

TEST_F(MarqueeTest, AfterTheClipEndedTheCaptionIsIdleAndTheLabelScrolls) {
    addEntries(1);
    engine.title = "Title";
    sequencer.play();
    engine.raiseClipOpened();
    engine.raiseClipClosed();
    // A marker text: with no clip playing, the ticks must leave the tooltip alone, so each moves
    // the text by one step instead of three.
    window.lblIndexToolTip = "kept";
    const std::string before = marquee.text();
    marquee.tick();
    marquee.tick();
    EXPECT_EQ(window.windowCaption, texts::kIdleCaption);
    EXPECT_EQ(window.lblIndexCaption, rotated(before, 2));
    EXPECT_EQ(window.lblIndexToolTip, "kept");
}

TEST_F(MarqueeTest, LabelClickFreezesAndResumes) {
    addEntries(1);
    engine.title = "Title";
    sequencer.play();
    engine.raiseClipOpened();
    marquee.tick();
    const std::string caption = window.windowCaption;
    // The text at the moment of the freeze; the resumed label must go on one step from here, not
    // from the beginning.
    const std::string standing = marquee.text();

    marquee.titleClicked();
    EXPECT_EQ(window.lblIndexCaption, std::string(texts::kTitlePrefix) + "Title");
    EXPECT_FALSE(window.isEnabled(PlayerTimer::Timer1));
    EXPECT_EQ(window.windowCaption, caption);

    marquee.titleClicked();
    EXPECT_TRUE(window.isEnabled(PlayerTimer::Timer1));
    EXPECT_EQ(window.lblIndexCaption, rotated(standing, 1));
}

TEST_F(MarqueeTest, LabelClickWhileStoppedDoesNothing) {
    window.lblIndexCaption = "unchanged";
    marquee.titleClicked();
    EXPECT_EQ(window.lblIndexCaption, "unchanged");
    EXPECT_FALSE(window.isEnabled(PlayerTimer::Timer1));
}

// With no text composed yet, the tick rotates an empty string and still writes it, replacing the
// old label.
TEST_F(MarqueeTest, TickBeforeAnyClipShowsAnEmptyLabel) {
    window.lblIndexCaption = "x";
    marquee.tick();
    EXPECT_EQ(window.lblIndexCaption, "");
    EXPECT_EQ(window.windowCaption, texts::kIdleCaption);
}

}  // namespace
}  // namespace wavelon
