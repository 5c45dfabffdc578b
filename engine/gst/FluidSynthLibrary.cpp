#include "engine/gst/FluidSynthLibrary.h"

#include <dlfcn.h>

namespace wavelon {
namespace {

template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The library and its functions stay for the rest of the run, past the static
// destructors: the synthesizer kept between clips is freed among them.
const FluidSynthLibrary* load() {
    void* library = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    auto* functions = new FluidSynthLibrary{};
    FluidSynthLibrary& api = *functions;
    const bool complete = resolve(library, "new_fluid_settings", api.newSettings) &&
                          resolve(library, "delete_fluid_settings", api.deleteSettings) &&
                          resolve(library, "fluid_settings_setnum", api.setNumber) &&
                          resolve(library, "fluid_settings_setint", api.setInteger) &&
                          resolve(library, "new_fluid_synth", api.newSynth) &&
                          resolve(library, "delete_fluid_synth", api.deleteSynth) &&
                          resolve(library, "fluid_synth_sfload", api.loadSoundFont) &&
                          resolve(library, "fluid_synth_system_reset", api.systemReset) &&
                          resolve(library, "fluid_synth_write_float", api.writeFloat) &&
                          resolve(library, "fluid_synth_noteon", api.noteOn) &&
                          resolve(library, "fluid_synth_noteoff", api.noteOff) &&
                          resolve(library, "fluid_synth_cc", api.controlChange) &&
                          resolve(library, "fluid_synth_program_change", api.programChange) &&
                          resolve(library, "fluid_synth_channel_pressure", api.channelPressure) &&
                          resolve(library, "fluid_synth_pitch_bend", api.pitchBend) &&
                          resolve(library, "fluid_synth_sysex", api.sysex);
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
