#pragma once

#include <fluidsynth.h>

namespace wavelon {

// The parts of libfluidsynth the MIDI synthesizer uses, loaded with the first MIDI clip:
// linked, it would map its dozens of libraries (SDL, JACK, readline, ...) into every
// run of the player, some 4 MiB whether or not MIDI is ever played.
struct FluidSynthLibrary {
    decltype(&new_fluid_settings) newSettings;
    decltype(&delete_fluid_settings) deleteSettings;
    decltype(&fluid_settings_setnum) setNumber;
    decltype(&fluid_settings_setint) setInteger;
    decltype(&new_fluid_synth) newSynth;
    decltype(&delete_fluid_synth) deleteSynth;
    decltype(&fluid_synth_sfload) loadSoundFont;
    decltype(&fluid_synth_system_reset) systemReset;
    decltype(&fluid_synth_write_float) writeFloat;
    decltype(&fluid_synth_noteon) noteOn;
    decltype(&fluid_synth_noteoff) noteOff;
    decltype(&fluid_synth_cc) controlChange;
    decltype(&fluid_synth_program_change) programChange;
    decltype(&fluid_synth_channel_pressure) channelPressure;
    decltype(&fluid_synth_pitch_bend) pitchBend;
    decltype(&fluid_synth_sysex) sysex;

    // Loads the library once; nullptr when it or one of its functions is missing.
    static const FluidSynthLibrary* get();
};

}  // namespace wavelon
