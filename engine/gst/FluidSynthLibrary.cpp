#include "engine/gst/FluidSynthLibrary.h"

#include "engine/gst/LibraryFunction.h"

#include <dlfcn.h>

namespace wavelon {
namespace {

// The library and its functions stay for the rest of the run, past the static
// destructors: the synthesizer kept between clips is freed among them. Its sound
// servers' and line editor's libraries come along unused.
const FluidSynthLibrary* load() {
    void* library = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    auto* functions = new FluidSynthLibrary{};
    FluidSynthLibrary& api = *functions;
    const bool complete =
        resolveFunction(library, "new_fluid_settings", api.newSettings) &&
        resolveFunction(library, "delete_fluid_settings", api.deleteSettings) &&
        resolveFunction(library, "fluid_settings_setnum", api.setNumber) &&
        resolveFunction(library, "fluid_settings_setint", api.setInteger) &&
        resolveFunction(library, "new_fluid_synth", api.newSynth) &&
        resolveFunction(library, "delete_fluid_synth", api.deleteSynth) &&
        resolveFunction(library, "fluid_synth_sfload", api.loadSoundFont) &&
        resolveFunction(library, "fluid_synth_system_reset", api.systemReset) &&
        resolveFunction(library, "fluid_synth_write_float", api.writeFloat) &&
        resolveFunction(library, "fluid_synth_noteon", api.noteOn) &&
        resolveFunction(library, "fluid_synth_noteoff", api.noteOff) &&
        resolveFunction(library, "fluid_synth_cc", api.controlChange) &&
        resolveFunction(library, "fluid_synth_program_change", api.programChange) &&
        resolveFunction(library, "fluid_synth_channel_pressure", api.channelPressure) &&
        resolveFunction(library, "fluid_synth_pitch_bend", api.pitchBend) &&
        resolveFunction(library, "fluid_synth_sysex", api.sysex);
    if (complete) return functions;
    delete functions;
    return nullptr;
}

}  // namespace

const FluidSynthLibrary* FluidSynthLibrary::get() {
    static const FluidSynthLibrary* const api = load();
    return api;
}

}  // namespace wavelon
