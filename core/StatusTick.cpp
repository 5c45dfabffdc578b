/*
 * Samples the engine for each tick and returns plain values for the caller to show, keeping
 * nothing between calls.
 */
#include "core/StatusTick.h"

#include "engine/PlaybackEngine.h"

namespace wavelon {

StatusTexts statusTick(const PlaybackEngine& engine, ClockTime now, int currentNumber, int count) {
    StatusTexts texts;
    texts.clock = clockText(now);
    texts.rate = bitRateText(engine.bitRate(), engine.isStereo());
    if (engine.playState() != PlayState::Stopped) {
        texts.elapsed = timeText(engine.positionMs());
        texts.total = timeText(engine.lengthMs());
    } else {
        texts.elapsed = timeText(0);
        texts.total = timeText(0);
    }
    texts.number = entryNumberText(currentNumber, count);
    return texts;
}

ProgressTick progressTick(const PlaybackEngine& engine) {
    if (engine.playState() == PlayState::Stopped) {
        // nextStepMs keeps its default of -1 here.
        return {0, true};
    }
    // Both values are read once, so the percent and the wait describe the same moment.
    const std::int32_t length = engine.lengthMs();
    const std::int32_t position = engine.positionMs();
    const std::int32_t percent = progressPercent(position, length);
    const std::int32_t nextStep =
        engine.playState() == PlayState::Playing ? msUntilPercentChanges(position, length) : -1;
    // A 40 ms clip at 50 percent is not drawn; an unknown length of 0 gives percent 0 and is
    // drawn.
    return {percent, !progressDrawsNothing(length, percent), nextStep};
}

}  // namespace wavelon
