#pragma once

// The sequencer's rules: which entry of the play list starts, and what the sequencer
// remembers afterwards. Plain functions of the state, the entry count, the play mode and
// the random draws; PlayInfo carries out what they decide.
//
//  1. startNext starts nothing while a clip is open or the list is empty. Otherwise the
//     mode decides: random, repeat one, else sequential; after the entry repeat one
//     played failed or was removed, the next start is sequential once.
//  2. Random: two draws, the first discarded; i = floor(count * r2); an i equal to
//     lastRandomIndex moves on by one (past the end: 0) and lastRandomIndex keeps its
//     value, another i becomes lastRandomIndex; an i that failed since a clip last
//     opened moves on to the next entry that has not. The entry is selected in the
//     lists, so nextIndex = i.
//  3. Repeat one: arms the advance and starts the entry started last (before any start:
//     the entry at nextIndex; entry 0 when that lies past the end); selects nothing.
//  4. Sequential: begins at nextIndex, at 0 when that lies past the end; while an entry
//     counts as started it starts nothing; otherwise it starts and selects the entry,
//     marks it started and moves nextIndex on, to 0 after the last entry.
//  5. The advance tick runs an armed advance by startNext, then disarms (a repeat start
//     made from the tick is undone at once).
//  6. A clip's end after its open clears the open and started marks and arms the
//     advance; an open forgets which entries failed.
//  7. A failure marks its entry failed and arms the advance; repeat one moves on to the
//     entry after it. Once every entry failed in a row the round is over: nothing is
//     armed and the failures are forgotten, so a later play tries one more round.
//  8. next wraps a nextIndex of count + 1 to 0, previous goes back one from the entry
//     started last (from the first, below 0 or past the end: the last); both clear the
//     open and started marks, so their start always starts something.
//  9. An entry played at once (a double-click, files opened from the desktop) starts by
//     the sequential rule in every mode, and drops an armed advance.
// 10. A removal keeps every index on its entry: those past the removed row move up one,
//     one on the removed row names the entry that took its place.

#include <set>

#include "core/PlayToggles.h"
#include "core/UniformRandom.h"

namespace wavelon {

struct SequencerState {
    int nextIndex = 0;
    int playCursor = 0;
    bool clipOpen = false;
    bool advancePending = false;
    bool entryStarted = false;
    int lastRandomIndex = 0;
    // the entry that the last random or sequential start began; -1 before any
    int lastStartedIndex = -1;
    // the entry handed to the engine by the last start of any mode; -1 before any
    int sourceIndex = -1;
    // entries that failed since a clip last opened
    std::set<int> failedInRow;
    // the next start is sequential whatever the mode: repeat one must not retry a
    // failed or removed entry
    bool passOverRepeat = false;
    // a row was clicked since the sequencer last selected one: play after stop plays it
    bool entryChosen = false;

    bool operator==(const SequencerState&) const = default;
};

// The rule a start went by; None when nothing could start at all.
enum class StartRule { None, Random, RepeatOne, Sequential };

// What a start decided. A random or sequential start selects `entry` in the lists.
struct EntryStart {
    SequencerState state;
    StartRule rule = StartRule::None;
    // the entry handed to the engine and started; -1 when none (a refused sequential
    // start too)
    int entry = -1;
};

namespace rules {

EntryStart startNext(const SequencerState& state, int count, PlayMode mode, RandomSource& draws);
EntryStart advanceTick(const SequencerState& state, int count, PlayMode mode, RandomSource& draws);
EntryStart next(const SequencerState& state, int count, PlayMode mode, RandomSource& draws);
EntryStart previous(const SequencerState& state, int count, PlayMode mode, RandomSource& draws);
// An index outside the list starts nothing and changes nothing.
EntryStart playEntry(const SequencerState& state, int count, int index);

SequencerState clipOpened(const SequencerState& state);
// Without an open before it, the state is unchanged.
SequencerState clipClosed(const SequencerState& state);

struct Failure {
    SequencerState state;
    // every entry has failed in a row: the advance stays off
    bool roundOver = false;
};
Failure clipFailed(const SequencerState& state, int count, PlayMode mode);

// The user clicked row `index`.
SequencerState listClicked(const SequencerState& state, int index);
SequencerState albumLoaded(const SequencerState& state);
SequencerState entryRemoved(const SequencerState& state, int index);
// After a clear or reload the entry indices kept name nothing any more.
SequencerState entriesReplaced(const SequencerState& state);

// The entry a repeat start hands the engine (outline, 3).
int entryInEngine(const SequencerState& state, int count);

}  // namespace rules
}  // namespace wavelon
