#include "engine/gst/MidiSynth.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace wavelon {
namespace {

constexpr double kSynthGain = 0.8;

// fluid-soundfont-gm; without it the synthesizer picks whatever default it finds
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

}  // namespace

void configureMidiSynth(GstElement* element)
{
    GstElementFactory* factory = gst_element_get_factory(element);
    if (!factory || std::strcmp(GST_OBJECT_NAME(factory), "fluiddec") != 0) return;
    g_object_set(element, "synth-gain", kSynthGain, nullptr);
    for (const char* soundFont : kSoundFonts) {
        std::error_code error;
        if (std::filesystem::is_regular_file(soundFont, error)) {
            g_object_set(element, "soundfont", soundFont, nullptr);
            break;
        }
    }
}

}  // namespace wavelon
