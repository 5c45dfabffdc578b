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
    const FluidSynthLibrary* api = FluidSynthLibrary::get();
    const char* soundFont = installedSoundFont();
    if (!api || !soundFont) return nullptr;
    fluid_settings_t* settings = api->newSettings();
    if (!settings) return nullptr;
    api->setNumber(settings, "synth.sample-rate", kSampleRate);
    api->setNumber(settings, "synth.gain", kGain);
    api->setInteger(settings, "synth.dynamic-sample-loading", 1);
    fluid_synth_t* synth = api->newSynth(settings);
    if (!synth) {
        api->deleteSettings(settings);
        return nullptr;
    }
    std::unique_ptr<SoundFontSynth> loaded(new SoundFontSynth(*api, settings, synth));
    if (api->loadSoundFont(synth, soundFont, 1) == FLUID_FAILED) return nullptr;
    return loaded;
}

SoundFontSynth::~SoundFontSynth() {
    api_.deleteSynth(synth_);
    api_.deleteSettings(settings_);
}

void SoundFontSynth::reset() { api_.systemReset(synth_); }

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
