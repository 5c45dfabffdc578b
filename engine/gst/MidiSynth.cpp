#include "engine/gst/MidiSynth.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace wavelon {
namespace {

// fluidsynth's default of 0.2 leaves a typical tune some 20 dB below other music; at 2.0
// a few voices sit near the level of mastered recordings and dense tunes keep headroom
constexpr double kSynthGain = 2.0;

// fluid-soundfont-gm; without it the synthesizer picks whatever default it finds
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

void configureMidiSynth(GstElement* element) {
    GstElementFactory* factory = gst_element_get_factory(element);
    if (!factory || std::strcmp(GST_OBJECT_NAME(factory), "fluiddec") != 0) return;
    g_object_set(element, "synth-gain", kSynthGain, nullptr);
    if (const char* soundFont = installedSoundFont())
        g_object_set(element, "soundfont", soundFont, nullptr);
}

GstElement* makeSoundFontKeeper() {
    GstElement* keeper = gst_element_factory_make("fluiddec", nullptr);
    if (!keeper) return nullptr;
    gst_object_ref_sink(keeper);
    if (const char* soundFont = installedSoundFont())
        g_object_set(keeper, "soundfont", soundFont, nullptr);
    gst_element_set_state(keeper, GST_STATE_READY);  // loads the font
    return keeper;
}

GstElement* makeMidiLimiter() {
    GstElement* limiter = gst_element_factory_make("audiodynamic", nullptr);
    if (!limiter) return nullptr;
    // hard knee: the soft knee leaves negative peaks past full scale; above 0.7 a fifth
    // of the excess remains, so the synthesizer may reach 2.2 before anything clips
    g_object_set(limiter, "threshold", gfloat(0.7), "ratio", gfloat(0.2), nullptr);
    return limiter;
}

}  // namespace wavelon
