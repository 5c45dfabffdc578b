#pragma once

#include "engine/gst/FluidSynthLibrary.h"

#include <memory>
#include <mutex>

namespace wavelon {

// A synthesizer with the General MIDI sound font loaded, at the level of the other
// formats. Samples are read from the font only for the instruments the channels have
// selected, so a tune costs what it plays, not the whole font.
class SoundFontSynth {
public:
    // nullptr when there is no synthesizer or no sound font can be loaded.
    static std::unique_ptr<SoundFontSynth> load();
    ~SoundFontSynth();

    SoundFontSynth(const SoundFontSynth&) = delete;
    SoundFontSynth& operator=(const SoundFontSynth&) = delete;

    const FluidSynthLibrary& api() const { return api_; }
    fluid_synth_t* synth() const { return synth_; }
    // Back to the state of a fresh load: no sounding voice, default instruments.
    void reset();

private:
    SoundFontSynth(const FluidSynthLibrary& api, fluid_settings_t* settings, fluid_synth_t* synth)
        : api_(api), settings_(settings), synth_(synth) {}

    const FluidSynthLibrary& api_;
    fluid_settings_t* settings_;
    fluid_synth_t* synth_;
};

// Keeps one synthesizer between clips, so that a later MIDI clip starts without loading
// the font again. A clip that starts while another still holds it gets one of its own.
// Safe to use from any thread.
class SynthPool {
public:
    static SynthPool& shared();

    // The kept synthesizer, or a newly loaded one; nullptr when none can be loaded.
    std::unique_ptr<SoundFontSynth> acquire();
    // Takes a synthesizer back, reset; one beyond the one kept is freed.
    void release(std::unique_ptr<SoundFontSynth> synth);

private:
    std::mutex mutex_;
    std::unique_ptr<SoundFontSynth> kept_;
};

}  // namespace wavelon
