// Entries the engine cannot play are passed over like clips that ended, by every play
// mode, and a list where nothing plays is tried once, not for ever.
#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/DisplayTexts.h"
#include "tests/core/PlayerFixture.h"

namespace wavelon {
namespace {

using Names = std::vector<std::string>;

const std::string kCannotPlayE1 = "e1.mp3 파일을 연주할 수 없습니다";

class FailedEntry : public testing::PlayerFixture {
protected:
    // Answers the start made since the last answer as an engine would: a bad entry
    // fails, a good one opens and plays to its end. Nothing new started: no event.
    void answer(const std::set<std::string>& bad) {
        const bool startedSince = std::find(engine.calls.begin() + answered_, engine.calls.end(),
                                            "start") != engine.calls.end();
        answered_ = engine.calls.size();
        if (!startedSince) {
            return;
        }
        const std::string name = engine.path.substr(3, engine.path.size() - 7);
        if (bad.count(name) != 0) {
            engine.raiseClipFailed();
        } else {
            engine.raiseClipOpened();
            engine.raiseClipClosed();
        }
    }
    // `seconds` of the player's life: each one the engine answers and the advance timer
    // ticks, if it runs.
    void run(const std::set<std::string>& bad, int seconds) {
        for (int i = 0; i < seconds; ++i) {
            answer(bad);
            if (window.isEnabled(PlayerTimer::tmrisplay)) {
                sequencer.advanceTick();
            }
        }
    }
    // The entries handed to the engine since the last call.
    Names handed() {
        answered_ = 0;
        return started();
    }
    bool stoppedAfterTheRound() const {
        return !sequencer.advancePending() && !window.isEnabled(PlayerTimer::tmrisplay) &&
               !window.isEnabled(PlayerTimer::TmrPlay);
    }

    std::size_t answered_ = 0;
};

// A list is written one character an entry: '+' plays, '-' fails.
struct SkipCase {
    std::string name;
    std::string list;
    std::optional<PlayToggle> mode;  // none: sequential
    int firstRow;                    // clicked before play
    std::string draws;               // for the random mode, two a start
    int seconds;
    std::string handed;  // entries handed to the engine, in order
    bool stops;          // the advance is off at the end: every entry failed in a row
};

std::ostream& operator<<(std::ostream& out, const SkipCase& c) { return out << c.name; }

class SkipRule : public FailedEntry, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipRule, PassesOverFailedEntriesAndStopsAfterOneRoundOfFailures) {
    const SkipCase& c = GetParam();
    std::set<std::string> bad;
    for (std::size_t i = 0; i < c.list.size(); ++i) {
        if (c.list[i] == '-') {
            bad.insert("e" + std::to_string(i));
        }
    }
    addEntries(static_cast<int>(c.list.size()));
    if (c.mode) {
        sequencer.toggleMode(*c.mode);
    }
    playlist.selectInView(PlaylistView::list1, c.firstRow);
    std::istringstream draws(c.draws);
    for (double d = 0; draws >> d;) {
        random.draws.push_back(d);
    }
    sequencer.play();
    run(bad, c.seconds);
    std::string handedNames;
    for (const std::string& name : handed()) {
        handedNames += (handedNames.empty() ? "" : " ") + name;
    }
    EXPECT_EQ(handedNames, c.handed);
    EXPECT_EQ(stoppedAfterTheRound(), c.stops);
}

constexpr std::optional<PlayToggle> kSequential;
constexpr auto kRepeat = PlayToggle::ImgRepeat;
constexpr auto kRandom = PlayToggle::ImgRandom;

INSTANTIATE_TEST_SUITE_P(
    Lists, SkipRule,
    ::testing::Values(SkipCase{"Sequential_GoodBadGood_PlaysFirstAndThird", "+-+", kSequential, 0,
                               "", 4, "e0 e1 e2 e0 e1", false},
                      SkipCase{"Sequential_BadBad_StopsAfterOneRound", "--", kSequential, 0, "", 5,
                               "e0 e1", true},
                      SkipCase{"Sequential_AllBadFromTheMiddle_TriesEachOnce", "----", kSequential,
                               2, "", 8, "e2 e3 e0 e1", true},
                      SkipCase{"Sequential_OneGoodAmongBad_KeepsPlayingIt", "-+-", kSequential, 0,
                               "", 6, "e0 e1 e2 e0 e1 e2 e0", false},
                      SkipCase{"RepeatOne_OnABadEntry_MovesOnAndRepeatsTheNextGoodOne", "+-+",
                               kRepeat, 1, "", 4, "e1 e2 e2 e2 e2", false},
                      SkipCase{"RepeatOne_OnTheLastEntryBad_WrapsToTheFirst", "++-", kRepeat, 2, "",
                               3, "e2 e0 e0 e0", false},
                      SkipCase{"RepeatOne_AllBad_StopsAfterOneRound", "--", kRepeat, 0, "", 5,
                               "e0 e1", true},
                      SkipCase{"Random_BadPick_MovesOnToAnotherPick", "+-+", kRandom, 0,
                               "0 .4 0 .7 0 .1", 2, "e1 e2 e0", false},
                      SkipCase{"Random_PickOfAFailedEntry_MovesOnToOneThatHasNot", "--+", kRandom,
                               0, "0 .5 0 .2 0 .2", 2, "e1 e0 e2", false},
                      SkipCase{"Random_AllBad_StopsAfterEachHasFailedOnce", "---", kRandom, 0,
                               "0 .5 0 .5 0 .9", 6, "e1 e2 e0", true}),
    [](const auto& info) { return info.param.name; });

TEST_F(FailedEntry, LabelNamesTheFileUntilTheNextClipOpens) {
    addEntries(3);
    sequencer.play();
    run({"e1"}, 1);  // e0 played, e1 started
    answer({"e1"});
    EXPECT_EQ(window.lblIndexCaption, kCannotPlayE1);
    EXPECT_EQ(window.lblIndexToolTip, kCannotPlayE1);
    sequencer.advanceTick();  // e2 starts, not yet open
    EXPECT_EQ(window.lblIndexCaption, kCannotPlayE1);
    engine.raiseClipOpened();
    EXPECT_NE(window.lblIndexCaption.find("e2.mp3"), std::string::npos);
    EXPECT_EQ(window.lblIndexCaption.find("연주할 수 없습니다"), std::string::npos);
}

TEST_F(FailedEntry, NoOutputSaysThereIsNoSoundOutput) {
    addEntries(2);
    sequencer.play();
    engine.raiseClipFailed(PlaybackFailure::NoOutput);
    EXPECT_EQ(window.lblIndexCaption, "소리를 낼 장치가 없어 e0.mp3 파일을 연주할 수 없습니다");
}

TEST_F(FailedEntry, DamagedFileIsNamedAsDamagedAndPassedOver) {
    addEntries(2);
    sequencer.play();
    engine.raiseClipFailed(PlaybackFailure::Damaged);
    EXPECT_EQ(window.lblIndexCaption,
              std::string(texts::kDamaged) + "e0.mp3" + std::string(texts::kCannotPlay));
    sequencer.advanceTick();
    EXPECT_EQ(handed(), (Names{"e0", "e1"}));
}

TEST_F(FailedEntry, FailureNoticeScrollsAndAClickHoldsItStill) {
    addEntries(2);
    sequencer.play();
    engine.raiseClipFailed();
    ASSERT_TRUE(window.isEnabled(PlayerTimer::Timer1));
    marquee.tick();
    EXPECT_EQ(window.lblIndexCaption,
              "0.mp3 파일을 연주할 수 없습니다" + std::string(texts::kNoticeGap) + "e");
    EXPECT_EQ(window.windowCaption, std::string(texts::kIdleCaption));
    marquee.titleClicked();
    EXPECT_EQ(window.lblIndexCaption, "e0.mp3 파일을 연주할 수 없습니다");
}

TEST_F(FailedEntry, AfterARoundOfFailures_PlayStartsFromNextIndexForOneMoreRound) {
    addEntries(2);
    sequencer.play();
    run({"e0", "e1"}, 4);
    ASSERT_EQ(handed(), (Names{"e0", "e1"}));
    EXPECT_EQ(window.lblIndexCaption, kCannotPlayE1) << "the last failure stays in view";

    sequencer.play();
    run({"e0", "e1"}, 4);
    EXPECT_EQ(handed(), (Names{"e0", "e1"}));
    EXPECT_TRUE(stoppedAfterTheRound());
}

TEST_F(FailedEntry, AClipThatOpensStartsTheCountOfFailuresOver) {
    addEntries(3);
    sequencer.play();
    run({"e0", "e1"}, 3);  // e0 and e1 fail, e2 plays
    run({"e2"}, 3);        // e0 and e1 play now, and e2 fails alone
    EXPECT_EQ(handed(), (Names{"e0", "e1", "e2", "e0", "e1", "e2", "e0"}));
    EXPECT_FALSE(stoppedAfterTheRound());
}

TEST_F(FailedEntry, FailureWhileHaltedForShutdownStartsNothing) {
    addEntries(2);
    sequencer.play();
    sequencer.haltForShutdown();
    engine.raiseClipFailed();
    sequencer.advanceTick();
    EXPECT_EQ(handed(), (Names{"e0"}));
    EXPECT_FALSE(sequencer.advancePending());
}

}  // namespace
}  // namespace wavelon
