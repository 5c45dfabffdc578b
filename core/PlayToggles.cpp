/*
 * Reads the toggles as one play mode: random wins over repeat, and ImgIntro alone plays
 * sequentially.
 */
#include "core/PlayToggles.h"

namespace wavelon {

PlayMode currentPlayMode(const PlayToggles& toggles) {
    if (toggles.isOn(PlayToggle::ImgRandom)) {
        return PlayMode::Random;
    }
    if (toggles.isOn(PlayToggle::ImgRepeat)) {
        return PlayMode::RepeatOne;
    }
    return PlayMode::Sequential;
}

}  // namespace wavelon
