// The sequencer's rules called directly: list, state, mode and draws in, the entry
// started and the new state out.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/KeptDraws.h"
#include "core/SequencerRules.h"

namespace wavelon {

// Lets a failed EXPECT_EQ show both states. It stands outside the unnamed namespace because
// argument-dependent lookup from gtest searches the namespace of SequencerState. A field missing
// here could make two unequal states print alike.
std::ostream& operator<<(std::ostream& out, const SequencerState& s) {
    out << "{next " << s.nextIndex << ", cursor " << s.playCursor << ", open " << s.clipOpen
        << ", pending " << s.advancePending << ", started " << s.entryStarted << ", lastRandom "
        << s.lastRandomIndex << ", lastStarted " << s.lastStartedIndex << ", source "
        << s.sourceIndex << ", failed";
    for (const int i : s.failedInRow) out << " " << i;
    return out << ", passOver " << s.passOverRepeat << ", chosen " << s.entryChosen << "}";
}

namespace {

// Hands out the draws a case lists; a rule that takes more than that is a fault.
class ListedDraws final : public RandomSource {
public:
    explicit ListedDraws(std::vector<double> draws) : draws_(std::move(draws)) {}
    double next() override {
        // The overdraw is reported here, since taken_ stays at the list's size and the count check
        // in the test would still pass. Returning 0 lets the rule finish.
        if (taken_ == draws_.size()) {
            ADD_FAILURE() << "a draw more than the case lists";
            return 0;
        }
        return draws_[taken_++];
    }
    // Compared with the number of listed draws, this catches a rule that draws too few.
    std::size_t taken() const { return taken_; }

private:
    std::vector<double> draws_;
    std::size_t taken_ = 0;
};

enum class Op { StartNext, AdvanceTick, Next, Previous, PlayEntry };

// One call of a rule with its whole input and outcome. Fields not named in before or after keep
// their defaults, so each after also states which marks must have been cleared.
struct StartCase {
    const char* name;
    Op op;
    int count;
    SequencerState before;
    PlayMode mode;
    // In random mode two draws are listed per start, and the second picks the entry: with four
    // entries, {0.9, 0.6} gives 0.6 * 4 = 2.4, so entry 2. The first has no part in the expected
    // index. When no start is allowed, as with an open clip, the list is empty and even one draw
    // fails the case.
    std::vector<double> draws;  // all of them are taken
    // Names the rule that was applied, which is not the same as a start: Sequential with entry -1
    // occurs when an entry already counts as started. An open clip or an empty list gives None
    // instead.
    StartRule rule;
    int entry;  // started; -1 for none
    // After a sequential start playCursor is the entry plus one without wrapping, while nextIndex
    // wraps: entry 2 of three leaves playCursor 3 and nextIndex 0. After a random start both equal
    // the entry itself.
    SequencerState after;
    // Last and with a default, so the other operations can leave it out of their braces.
    int index = 0;  // for PlayEntry
};

// Without this, gtest would print the raw bytes of the case. It stands in the namespace of
// StartCase so that gtest's lookup finds it.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class StartRules : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartRules, EntryAndState) {
    const StartCase& c = GetParam();
    // Made anew for each case, so taken() counts the draws of a single call.
    ListedDraws draws(c.draws);
    EntryStart start;
    switch (c.op) {
        case Op::StartNext:
            // A pick that was drawn last time or has failed moves on to a following entry,
            // wrapping at the end. With lastRandomIndex 2 and a draw of 0.6 over four entries, the
            // pick 2 becomes entry 3. lastRandomIndex keeps the drawn 2, not the 3 that was
            // started.
            start = rules::startNext(c.before, c.count, c.mode, draws);
            break;
        case Op::AdvanceTick:
            // The advance is disarmed after the start, not before it. A repeat start arms the
            // advance itself, so the other order would leave it armed. If a clip is open, the tick
            // disarms without starting anything; if nothing is armed, it changes nothing.
            start = rules::advanceTick(c.before, c.count, c.mode, draws);
            break;
        case Op::Next:
            // The marks for an open clip and a started entry are cleared first, as either would
            // block the start. A nextIndex of 3 or 4 in a list of three starts entry 0.
            start = rules::next(c.before, c.count, c.mode, draws);
            break;
        case Op::Previous:
            // nextIndex already points past the current entry, so going back means two steps: with
            // nextIndex and playCursor at 3, entry 1 starts. From 1, or from 0 before any start,
            // it goes to the last entry. In random mode it draws like any other start.
            start = rules::previous(c.before, c.count, c.mode, draws);
            break;
        case Op::PlayEntry:
            // Takes no mode and no draws: a chosen entry starts sequentially even while repeat is
            // on, and a pending advance is dropped. Index 2 in a list of two is outside, so the
            // state comes back unchanged.
            start = rules::playEntry(c.before, c.count, c.index);
            break;
    }
    EXPECT_EQ(start.rule, c.rule);
    EXPECT_EQ(start.entry, c.entry);
    // Compares the whole state, so a rule that alters a field in passing fails too. A repeat
    // start, for one, must leave nextIndex, playCursor, lastStartedIndex and entryChosen as they
    // were.
    EXPECT_EQ(start.state, c.after);
    EXPECT_EQ(draws.taken(), c.draws.size());
}

constexpr PlayMode kSeq = PlayMode::Sequential;
constexpr PlayMode kRandom = PlayMode::Random;
// Repeat replays lastStartedIndex, or the entry at nextIndex if nothing has started yet. An index
// past the end falls back to entry 0: lastStartedIndex 3 in a list of two starts entry 0 and
// itself stays 3.
constexpr PlayMode kRepeat = PlayMode::RepeatOne;
using R = StartRule;

// clang-format off
std::vector<StartCase> startCases() { return {
    StartCase{"Sequential_StartsNextIndexAndMovesOn", Op::StartNext, 3,
              {.nextIndex = 1, .entryChosen = true}, kSeq, {}, R::Sequential, 1,
              {.nextIndex = 2, .playCursor = 2, .entryStarted = true, .lastStartedIndex = 1,
               .sourceIndex = 1}},
    StartCase{"Sequential_LastEntry_NextIndexLoopsToZero", Op::StartNext, 3,
              {.nextIndex = 2}, kSeq, {}, R::Sequential, 2,
              {.nextIndex = 0, .playCursor = 3, .entryStarted = true, .lastStartedIndex = 2,
               .sourceIndex = 2}},
    StartCase{"Sequential_NextIndexPastTheEnd_StartsEntryZero", Op::StartNext, 2,
              {.nextIndex = 4}, kSeq, {}, R::Sequential, 0,
              {.nextIndex = 1, .playCursor = 1, .entryStarted = true, .lastStartedIndex = 0,
               .sourceIndex = 0}},
    StartCase{"Sequential_WhileAnEntryCountsAsStarted_StartsNothing", Op::StartNext, 3,
              {.nextIndex = 2, .playCursor = 1, .entryStarted = true}, kSeq, {},
              R::Sequential, -1,
              {.nextIndex = 2, .playCursor = 2, .entryStarted = true}},
    StartCase{"ClipOpen_StartsNothingAndDrawsNothing", Op::StartNext, 3,
              {.nextIndex = 1, .clipOpen = true}, kRandom, {}, R::None, -1,
              {.nextIndex = 1, .clipOpen = true}},
    StartCase{"EmptyList_StartsNothing", Op::StartNext, 0, {}, kRepeat, {}, R::None, -1, {}},
    StartCase{"Random_DrawsOverAllEntriesAndSelects", Op::StartNext, 4,
              {.entryChosen = true}, kRandom, {0.9, 0.6}, R::Random, 2,
              {.nextIndex = 2, .playCursor = 2, .lastRandomIndex = 2, .lastStartedIndex = 2,
               .sourceIndex = 2}},
    StartCase{"Random_SameAsLastKept_MovesOnAndKeepsIt", Op::StartNext, 4,
              {.lastRandomIndex = 2}, kRandom, {0, 0.6}, R::Random, 3,
              {.nextIndex = 3, .playCursor = 3, .lastRandomIndex = 2, .lastStartedIndex = 3,
               .sourceIndex = 3}},
    StartCase{"Random_SameAsLastOnTheLastEntry_WrapsToZero", Op::StartNext, 3,
              {.lastRandomIndex = 2}, kRandom, {0, 0.9}, R::Random, 0,
              {.playCursor = 0, .lastRandomIndex = 2, .lastStartedIndex = 0, .sourceIndex = 0}},
    StartCase{"Random_FailedPick_MovesOnToAnEntryThatHasNot", Op::StartNext, 4,
              {.failedInRow = {1, 2}}, kRandom, {0, 0.3}, R::Random, 3,
              {.nextIndex = 3, .playCursor = 3, .lastRandomIndex = 1, .lastStartedIndex = 3,
               .sourceIndex = 3, .failedInRow = {1, 2}}},
    StartCase{"Random_DrawNearOne_StaysInsideTheList", Op::StartNext, 3,
              {}, kRandom, {0, std::nextafter(1.0, 0.0)}, R::Random, 2,
              {.nextIndex = 2, .playCursor = 2, .lastRandomIndex = 2, .lastStartedIndex = 2,
               .sourceIndex = 2}},
    StartCase{"RepeatOne_ReplaysTheEntryStartedLast_ArmsAndSelectsNothing", Op::StartNext, 3,
              {.nextIndex = 2, .playCursor = 2, .lastStartedIndex = 1, .entryChosen = true},
              kRepeat, {}, R::RepeatOne, 1,
              {.nextIndex = 2, .playCursor = 2, .advancePending = true, .lastStartedIndex = 1,
               .sourceIndex = 1, .entryChosen = true}},
    StartCase{"RepeatOne_BeforeAnyStart_PlaysTheEntryAtNextIndex", Op::StartNext, 3,
              {.nextIndex = 2}, kRepeat, {}, R::RepeatOne, 2,
              {.nextIndex = 2, .advancePending = true, .sourceIndex = 2}},
    StartCase{"RepeatOne_EntryPastTheEnd_PlaysEntryZero", Op::StartNext, 2,
              {.lastStartedIndex = 3}, kRepeat, {}, R::RepeatOne, 0,
              {.advancePending = true, .lastStartedIndex = 3, .sourceIndex = 0}},
    StartCase{"RepeatOne_PassedOver_StartsSequentiallyOnce", Op::StartNext, 3,
              {.nextIndex = 2, .lastStartedIndex = 1, .passOverRepeat = true}, kRepeat, {},
              R::Sequential, 2,
              {.nextIndex = 0, .playCursor = 3, .entryStarted = true, .lastStartedIndex = 2,
               .sourceIndex = 2}},
    StartCase{"Tick_Armed_StartsThenDisarms", Op::AdvanceTick, 3,
              {.nextIndex = 1, .advancePending = true}, kSeq, {}, R::Sequential, 1,
              {.nextIndex = 2, .playCursor = 2, .entryStarted = true, .lastStartedIndex = 1,
               .sourceIndex = 1}},
    StartCase{"Tick_RepeatStartMadeByIt_IsDisarmedAtOnce", Op::AdvanceTick, 3,
              {.advancePending = true, .lastStartedIndex = 1}, kRepeat, {}, R::RepeatOne, 1,
              {.lastStartedIndex = 1, .sourceIndex = 1}},
    StartCase{"Tick_NotArmed_StartsNothing", Op::AdvanceTick, 3,
              {.nextIndex = 1}, kRandom, {}, R::None, -1, {.nextIndex = 1}},
    StartCase{"Tick_ArmedWhileAClipIsOpen_OnlyDisarms", Op::AdvanceTick, 3,
              {.clipOpen = true, .advancePending = true}, kSeq, {}, R::None, -1,
              {.clipOpen = true}},
    StartCase{"Next_CountPlusOne_WrapsToZeroAndClearsTheMarks", Op::Next, 3,
              {.nextIndex = 4, .clipOpen = true, .entryStarted = true}, kSeq, {},
              R::Sequential, 0,
              {.nextIndex = 1, .playCursor = 1, .entryStarted = true, .lastStartedIndex = 0,
               .sourceIndex = 0}},
    StartCase{"Next_NextIndexEqualToCount_LoopsToEntryZero", Op::Next, 3,
              {.nextIndex = 3, .clipOpen = true, .entryStarted = true}, kSeq, {},
              R::Sequential, 0,
              {.nextIndex = 1, .playCursor = 1, .entryStarted = true, .lastStartedIndex = 0,
               .sourceIndex = 0}},
    StartCase{"Previous_FromTheFirst_StartsTheLast", Op::Previous, 4,
              {.nextIndex = 1, .playCursor = 1, .clipOpen = true, .entryStarted = true}, kSeq,
              {}, R::Sequential, 3,
              {.nextIndex = 0, .playCursor = 4, .entryStarted = true, .lastStartedIndex = 3,
               .sourceIndex = 3}},
    StartCase{"Previous_FromEntryTwo_StartsEntryOne", Op::Previous, 4,
              {.nextIndex = 3, .playCursor = 3, .entryStarted = true}, kSeq, {},
              R::Sequential, 1,
              {.nextIndex = 2, .playCursor = 2, .entryStarted = true, .lastStartedIndex = 1,
               .sourceIndex = 1}},
    StartCase{"Previous_BeforeAnything_StartsTheLast", Op::Previous, 3, {}, kSeq, {},
              R::Sequential, 2,
              {.nextIndex = 0, .playCursor = 3, .entryStarted = true, .lastStartedIndex = 2,
               .sourceIndex = 2}},
    StartCase{"Previous_InRandomMode_Draws", Op::Previous, 3,
              {.nextIndex = 1, .playCursor = 1}, kRandom, {0, 0.5}, R::Random, 1,
              {.nextIndex = 1, .playCursor = 1, .lastRandomIndex = 1, .lastStartedIndex = 1,
               .sourceIndex = 1}},
    StartCase{"PlayEntry_InRepeatMode_StartsItSequentiallyAndDropsTheAdvance", Op::PlayEntry,
              4, {.nextIndex = 1, .clipOpen = true, .advancePending = true,
                  .entryStarted = true, .lastStartedIndex = 0}, kRepeat, {},
              R::Sequential, 2,
              {.nextIndex = 3, .playCursor = 3, .entryStarted = true, .lastStartedIndex = 2,
               .sourceIndex = 2}, 2},
    StartCase{"PlayEntry_OutsideTheList_ChangesNothing", Op::PlayEntry, 2,
              {.nextIndex = 1, .clipOpen = true}, kSeq, {}, R::None, -1,
              {.nextIndex = 1, .clipOpen = true}, 2}};
}
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, StartRules, ::testing::ValuesIn(startCases()),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                             // gtest builds the test's name from this, so case names must be
                             // unique and hold just letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST(ClipEvents, CloseArmsOnlyAfterAnOpenAndAnOpenForgetsTheFailures) {
    const SequencerState started{.entryStarted = true, .failedInRow = {0, 2}};
    // A close without an open before it must not arm the advance, or the sequence would move on
    // although no clip had played.
    EXPECT_EQ(rules::clipClosed(started), started) << "no open came";
    const SequencerState open = rules::clipOpened(started);
    // The open clears failedInRow, so the row of failures counts only entries that failed with no
    // successful open between them.
    EXPECT_EQ(open, (SequencerState{.clipOpen = true, .entryStarted = true}));
    // The close also clears entryStarted; left set, it would keep the next sequential start from
    // starting anything.
    EXPECT_EQ(rules::clipClosed(open), (SequencerState{.advancePending = true}));
}

struct FailureCase {
    const char* name;
    int count;
    SequencerState before;
    PlayMode mode;
    // True once the failed entry completes the list: with two entries, 0 already in failedInRow
    // and 1 failing now, the round ends. The advance is then disarmed and the failures forgotten,
    // so a list of broken files is not tried forever.
    bool roundOver;
    SequencerState after;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class FailureRules : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailureRules, PassOverOrEndTheRound) {
    const FailureCase& c = GetParam();
    // The failing entry is the one in sourceIndex. In repeat mode nextIndex is set to the entry
    // after it, from 1 to 2 or from the last of three to 0, and passOverRepeat is raised. The next
    // start then runs sequentially once, where repeat would replay the broken entry. In sequential
    // mode nextIndex already points onward and stays.
    const rules::Failure failure = rules::clipFailed(c.before, c.count, c.mode);
    EXPECT_EQ(failure.roundOver, c.roundOver);
    EXPECT_EQ(failure.state, c.after);
}

// clang-format off
std::vector<FailureCase> failureCases() { return {
    FailureCase{"Sequential_ArmsTheAdvance", 3,
                {.nextIndex = 2, .clipOpen = true, .entryStarted = true, .sourceIndex = 1},
                kSeq, false,
                {.nextIndex = 2, .advancePending = true, .sourceIndex = 1, .failedInRow = {1}}},
    FailureCase{"RepeatOne_MovesOnToTheEntryAfterIt", 3,
                {.nextIndex = 0, .entryStarted = true, .sourceIndex = 1}, kRepeat, false,
                {.nextIndex = 2, .advancePending = true, .sourceIndex = 1, .failedInRow = {1},
                 .passOverRepeat = true}},
    FailureCase{"RepeatOne_OnTheLastEntry_WrapsToTheFirst", 3,
                {.sourceIndex = 2}, kRepeat, false,
                {.nextIndex = 0, .advancePending = true, .sourceIndex = 2, .failedInRow = {2},
                 .passOverRepeat = true}},
    FailureCase{"EveryEntryFailedInARow_EndsTheRoundAndForgets", 2,
                {.advancePending = true, .sourceIndex = 1, .failedInRow = {0}}, kRandom, true,
                {.sourceIndex = 1}}};
}
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, FailureRules, ::testing::ValuesIn(failureCases()),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ListChanges, ARemovalKeepsEveryIndexOnItsEntry) {
    // The values lie before, on and after the rows removed below. When row 0 goes, failedInRow {0,
    // 1, 4} becomes {0, 3}: the failure of the removed row is dropped and the later ones shift by
    // one.
    const SequencerState s{.nextIndex = 3,
                           .playCursor = 3,
                           .lastStartedIndex = 2,
                           .sourceIndex = 2,
                           .failedInRow = {0, 1, 4}};
    // a row before them all goes: everything moves up one
    EXPECT_EQ(rules::entryRemoved(s, 0), (SequencerState{.nextIndex = 2,
                                                         .playCursor = 2,
                                                         .lastStartedIndex = 1,
                                                         .sourceIndex = 1,
                                                         .failedInRow = {0, 3}}));
    // the entry started last goes: repeat one passes over it, the engine's entry is gone
    EXPECT_EQ(rules::entryRemoved(s, 2), (SequencerState{.nextIndex = 2,
                                                         .playCursor = 3,
                                                         .lastStartedIndex = 2,
                                                         .sourceIndex = -1,
                                                         .failedInRow = {0, 1, 3},
                                                         .passOverRepeat = true}));
    // a row after them all goes: only the failure past it moves
    EXPECT_EQ(rules::entryRemoved(s, 4), (SequencerState{.nextIndex = 3,
                                                         .playCursor = 3,
                                                         .lastStartedIndex = 2,
                                                         .sourceIndex = 2,
                                                         .failedInRow = {0, 1}}));
    // With new entries the old failures and the engine's source index mean nothing, so both are
    // reset, while the place in the list is kept.
    EXPECT_EQ(rules::entriesReplaced(s),
              (SequencerState{.nextIndex = 3, .playCursor = 3, .lastStartedIndex = 2}));
}

TEST(ListChanges, AClickSetsNextIndexAndAnAlbumStartsOver) {
    const SequencerState s{.nextIndex = 2,
                           .playCursor = 3,
                           .clipOpen = true,
                           .entryStarted = true,
                           .lastRandomIndex = 1,
                           .lastStartedIndex = 2,
                           .sourceIndex = 2,
                           .failedInRow = {1},
                           .passOverRepeat = true};
    // Built from s with two changes, so the check also shows that a click leaves the open clip and
    // every other mark alone.
    SequencerState clicked = s;
    clicked.nextIndex = 0;
    clicked.entryChosen = true;
    EXPECT_EQ(rules::listClicked(s, 0), clicked);
    // Starts from the clicked state to show that the choice is dropped as well. Only playCursor
    // and lastRandomIndex outlive a new album.
    EXPECT_EQ(rules::albumLoaded(clicked), (SequencerState{.playCursor = 3, .lastRandomIndex = 1}));
}

// Counts the generator's draws.
class CountingRandom final : public RandomSource {
public:
    double next() override {
        ++drawn;
        return inner.next();
    }
    // Default-constructed like the generator named same in the test below, which relies on both
    // giving the same sequence.
    UniformRandom inner;
    int drawn = 0;
};

TEST(KeptDraws, ALookaheadSeesTheDrawsTheStartsThenGet) {
    CountingRandom generator;
    KeptDraws kept(generator);
    UniformRandom same;
    std::vector<double> ahead;
    {
        KeptDraws::Lookahead look = kept.lookahead();
        // Elements in braces are evaluated from left to right, so ahead holds the draws in the
        // order they were made.
        ahead = {look.next(), look.next()};
    }
    EXPECT_EQ(ahead, (std::vector<double>{same.next(), same.next()})) << "the generator's order";
    // A new lookahead begins again at the first kept draw, not where the earlier one stopped.
    KeptDraws::Lookahead again = kept.lookahead();
    EXPECT_EQ(again.next(), ahead[0]) << "asking again takes no new draws";
    EXPECT_EQ(generator.drawn, 2);
    // The real draws use up the two kept values first, so the generator's count stays at 2. Only
    // the three draws after them reach the generator and bring it to 5.
    EXPECT_EQ(kept.next(), ahead[0]);
    EXPECT_EQ(kept.next(), ahead[1]);
    EXPECT_EQ(generator.drawn, 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(kept.next(), same.next()) << "order kept: " << i;
    EXPECT_EQ(generator.drawn, 5);
}

// The path after a clip is the rules on a copy: the start made when the clip ends takes
// the same entry with the same draws, in every mode.
TEST(KeptDraws, TheRehearsedEndStartsWhatTheRealEndStarts) {
    for (const PlayMode mode : {kSeq, kRandom, kRepeat}) {
        UniformRandom generator;
        KeptDraws kept(generator);
        // The clip must be marked open, because clipClosed arms the advance only for an open clip.
        SequencerState s = rules::clipOpened(rules::startNext({}, 5, mode, kept).state);
        // Eight ends over five entries take the sequential mode past the last entry and back to
        // the first.
        for (int end = 0; end < 8; ++end) {
            KeptDraws::Lookahead look = kept.lookahead();
            // The rehearsal has to come before the real call, which uses up the draws. Only its
            // entry is kept; s is not changed by it.
            const int rehearsed = rules::advanceTick(rules::clipClosed(s), 5, mode, look).entry;
            const EntryStart real = rules::advanceTick(rules::clipClosed(s), 5, mode, kept);
            ASSERT_EQ(real.entry, rehearsed) << "end " << end;
            // Without this, two calls that both start nothing would agree on -1 and pass.
            ASSERT_GE(real.entry, 0);
            // Carries the real outcome into the next round. Left unopened, the state would not be
            // armed by the next close, and the tick would start nothing.
            s = rules::clipOpened(real.state);
        }
    }
}

}  // namespace
}  // namespace wavelon
