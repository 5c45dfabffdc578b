#include "core/SequencerRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wavelon::rules {

namespace {

// Where an entry's index lies once row `removed` has gone; the removed row's own index
// names the entry that took its place.
int afterRemoval(int index, int removed) { return index > removed ? index - 1 : index; }

int firstNotFailedFrom(const SequencerState& s, int index, int count) {
    for (int step = 0; step < count; ++step) {
        const int candidate = (index + step) % count;
        if (s.failedInRow.count(candidate) == 0) return candidate;
    }
    return index;
}

bool everyEntryFailedInRow(const SequencerState& s, int count) {
    for (int i = 0; i < count; ++i) {
        if (s.failedInRow.count(i) == 0) return false;
    }
    return true;
}

EntryStart randomStart(SequencerState s, int count, RandomSource& draws) {
    draws.next();  // the first draw is discarded
    const double r = draws.next();
    // over all entries; the clamp guards count * r rounding up to count
    int i = std::clamp(static_cast<int>(std::floor(count * r)), 0, count - 1);
    if (i == s.lastRandomIndex) {
        ++i;
    } else {
        s.lastRandomIndex = i;
    }
    if (i > count - 1) i = 0;
    i = firstNotFailedFrom(s, i, count);
    s.playCursor = i;
    s.lastStartedIndex = i;
    s.sourceIndex = i;
    s.nextIndex = i;  // the selection's Click
    s.entryChosen = false;
    return {std::move(s), StartRule::Random, i};
}

EntryStart repeatStart(SequencerState s, int count) {
    s.advancePending = true;
    s.sourceIndex = entryInEngine(s, count);
    const int entry = s.sourceIndex;
    return {std::move(s), StartRule::RepeatOne, entry};
}

EntryStart sequentialStart(SequencerState s, int count) {
    if (s.nextIndex > count - 1) s.nextIndex = 0;  // the entries it named were removed
    s.playCursor = s.nextIndex;
    if (s.entryStarted) return {std::move(s), StartRule::Sequential, -1};
    const int started = s.playCursor;
    s.entryChosen = false;
    s.lastStartedIndex = started;
    s.sourceIndex = started;
    s.entryStarted = true;
    s.playCursor = started + 1;
    s.nextIndex = s.playCursor > count - 1 ? 0 : s.playCursor;
    return {std::move(s), StartRule::Sequential, started};
}

}  // namespace

int entryInEngine(const SequencerState& s, int count) {
    const int wanted = s.lastStartedIndex >= 0 ? s.lastStartedIndex : s.nextIndex;
    // entries may have been removed since; never hand the engine a path past the end
    return wanted < count ? wanted : 0;
}

EntryStart startNext(const SequencerState& state, int count, PlayMode mode, RandomSource& draws) {
    if (state.clipOpen || count == 0) return {state};
    SequencerState s = state;
    if (mode == PlayMode::RepeatOne && s.passOverRepeat) mode = PlayMode::Sequential;
    s.passOverRepeat = false;
    switch (mode) {
        case PlayMode::Random:
            return randomStart(std::move(s), count, draws);
        case PlayMode::RepeatOne:
            return repeatStart(std::move(s), count);
        case PlayMode::Sequential:
            break;
    }
    return sequentialStart(std::move(s), count);
}

EntryStart advanceTick(const SequencerState& state, int count, PlayMode mode, RandomSource& draws) {
    if (!state.advancePending) return {state};
    EntryStart start = startNext(state, count, mode, draws);
    start.state.advancePending = false;
    return start;
}

EntryStart next(const SequencerState& state, int count, PlayMode mode, RandomSource& draws) {
    SequencerState s = state;
    if (s.nextIndex == count + 1) s.nextIndex = 0;
    s.clipOpen = false;
    s.entryStarted = false;
    return startNext(s, count, mode, draws);
}

EntryStart previous(const SequencerState& state, int count, PlayMode mode, RandomSource& draws) {
    SequencerState s = state;
    s.nextIndex = s.nextIndex == 1 ? count - 1 : s.playCursor - 2;
    if (s.nextIndex < 0 || s.nextIndex > count - 1) s.nextIndex = count > 0 ? count - 1 : 0;
    s.clipOpen = false;
    s.entryStarted = false;
    return startNext(s, count, mode, draws);
}

EntryStart playEntry(const SequencerState& state, int count, int index) {
    if (index < 0 || index >= count) return {state};
    SequencerState s = state;
    s.nextIndex = index;
    s.clipOpen = false;
    s.entryStarted = false;
    s.advancePending = false;  // it belonged to the clip this start replaces
    return sequentialStart(std::move(s), count);
}

SequencerState clipOpened(const SequencerState& state) {
    SequencerState s = state;
    s.clipOpen = true;
    s.failedInRow.clear();
    return s;
}

SequencerState clipClosed(const SequencerState& state) {
    if (!state.clipOpen) return state;
    SequencerState s = state;
    s.clipOpen = false;
    s.entryStarted = false;
    s.advancePending = true;
    return s;
}

Failure clipFailed(const SequencerState& state, int count, PlayMode mode) {
    SequencerState s = state;
    s.clipOpen = false;  // a stream that dropped fails after it opened
    s.entryStarted = false;
    if (s.sourceIndex >= 0) s.failedInRow.insert(s.sourceIndex);
    if (everyEntryFailedInRow(s, count)) {
        // one round and no more; a later play starts the next round
        s.failedInRow.clear();
        s.advancePending = false;
        return {std::move(s), true};
    }
    if (mode == PlayMode::RepeatOne) {
        s.passOverRepeat = true;
        s.nextIndex = s.sourceIndex + 1 < count ? s.sourceIndex + 1 : 0;
    }
    s.advancePending = true;
    return {std::move(s), false};
}

SequencerState listClicked(const SequencerState& state, int index) {
    SequencerState s = state;
    s.nextIndex = index;
    s.entryChosen = true;
    return s;
}

SequencerState albumLoaded(const SequencerState& state) {
    SequencerState s = state;
    s.entryChosen = false;
    s.nextIndex = 0;
    s.clipOpen = false;
    s.entryStarted = false;
    s.lastStartedIndex = -1;
    s.sourceIndex = -1;
    s.failedInRow.clear();
    s.passOverRepeat = false;
    return s;
}

SequencerState entryRemoved(const SequencerState& state, int index) {
    SequencerState s = state;
    s.nextIndex = afterRemoval(s.nextIndex, index);
    // one past the entry started, so that previous goes back from that entry's place
    s.playCursor = afterRemoval(s.playCursor - 1, index) + 1;
    // repeat one cannot repeat a removed entry: it goes on to the one at nextIndex
    if (s.lastStartedIndex == index) s.passOverRepeat = true;
    s.lastStartedIndex = afterRemoval(s.lastStartedIndex, index);
    s.sourceIndex = s.sourceIndex == index ? -1 : afterRemoval(s.sourceIndex, index);
    std::set<int> failed;
    for (const int i : s.failedInRow) {
        if (i != index) failed.insert(afterRemoval(i, index));
    }
    s.failedInRow = std::move(failed);
    return s;
}

SequencerState entriesReplaced(const SequencerState& state) {
    SequencerState s = state;
    s.sourceIndex = -1;
    s.failedInRow.clear();
    return s;
}

}  // namespace wavelon::rules
