#include "engine/gst/SynthPool.h"

#include <filesystem>
#include <system_error>

namespace wavelon {
namespace {

// the synthesizer's default of 0.2 leaves a typical tune some 20 dB below other music;
// at 2.0 a few voices sit near the level of mastered recordings and dense tunes keep
// headroom (the limiter after the synthesizer catches the peaks)
constexpr double kGain = 2.0;
constexpr double kSampleRate = 44100;

// fluid-soundfont-gm
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

const char* installedSoundFont() {
    for (const char* soundFont : kSoundFonts) {
        std::error_code error;
        if (std::filesystem::is_regular_file(soundFont, error)) return soundFont;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<SoundFontSynth> SoundFontSynth::load() {
    const char* soundFont = installedSoundFont();
    if (!soundFont) return nullptr;
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings) return nullptr;
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings, "synth.gain", kGain);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (!synth) {
        delete_fluid_settings(settings);
        return nullptr;
    }
    std::unique_ptr<SoundFontSynth> loaded(new SoundFontSynth(settings, synth));
    if (fluid_synth_sfload(synth, soundFont, 1) == FLUID_FAILED) return nullptr;
    return loaded;
}

SoundFontSynth::~SoundFontSynth() {
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

void SoundFontSynth::reset() { fluid_synth_system_reset(synth_); }

SynthPool& SynthPool::shared() {
    static SynthPool pool;
    return pool;
}

std::unique_ptr<SoundFontSynth> SynthPool::acquire() {
    {
        std::lock_guard lock(mutex_);
        if (kept_) return std::move(kept_);
    }
    return SoundFontSynth::load();
}

void SynthPool::release(std::unique_ptr<SoundFontSynth> synth) {
    if (!synth) return;
    synth->reset();
    std::lock_guard lock(mutex_);
    if (!kept_) kept_ = std::move(synth);
}

}  // namespace wavelon
