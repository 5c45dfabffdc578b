#include "probe/ProbeMain.h"

#include "app/DecoderPreference.h"
#include "engine/gst/GstPlaybackEngine.h"
#include "engine/gst/MidiSynthElement.h"
#include "engine/gst/WmaDecoderElement.h"

#include <gst/gst.h>
#include <malloc.h>

#include <clocale>

namespace wavelon {

int probeMain(int argc, char** argv,
              const std::function<ProbeAnswer(const std::string& path)>& probe) {
    // each further arena reserves 64 MiB of the address space the process is limited to
    mallopt(M_ARENA_MAX, 1);
    // a missing decoder's description is shown in the player's language, as the player's
    // own pipeline gives it
    std::setlocale(LC_MESSAGES, "");
    preferKoreanTagEncoding();
    gst_init(&argc, &argv);
    preferLeanDecoders();
    registerMidiSynthElement();
    registerWmaDecoderElement();
    return serveProbes(probe);
}

}  // namespace wavelon
