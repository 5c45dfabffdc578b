#pragma once

namespace wavelon {

// The toggle images of the main window; each is on while it shows its border.
enum class PlayToggle { ImgRandom, ImgRepeat, ImgIntro, ImgMute };

// The main window's toggle images as the sequencer reads and sets them.
class PlayToggles {
public:
    virtual ~PlayToggles() = default;
    virtual bool isOn(PlayToggle toggle) const = 0;
    // Shows (true) or hides the toggle's border; raises nothing.
    virtual void setOn(PlayToggle toggle, bool on) = 0;
};

enum class PlayMode { Random, RepeatOne, Sequential };

// Random when ImgRandom is on, repeat one when ImgRepeat is on, sequential otherwise.
PlayMode currentPlayMode(const PlayToggles& toggles);

}  // namespace wavelon
