// wavelon-probe: tells the player what a local file is before the player opens it. A file
// that crashes, spins or swells GStreamer's elements takes this process down, not the
// player, which starts another.

#include "app/DecoderPreference.h"
#include "engine/gst/GstPlaybackEngine.h"
#include "engine/gst/MidiSynthElement.h"
#include "engine/gst/WmaDecoderElement.h"
#include "probe/FileProbe.h"
#include "probe/ProbeServer.h"

#include <gst/gst.h>
#include <malloc.h>

int main(int argc, char** argv) {
    // each further arena reserves 64 MiB of the address space the process is limited to
    mallopt(M_ARENA_MAX, 1);
    wavelon::preferKoreanTagEncoding();
    gst_init(&argc, &argv);
    wavelon::preferLeanDecoders();
    wavelon::registerMidiSynthElement();
    wavelon::registerWmaDecoderElement();
    return wavelon::serveProbes(wavelon::probeFile);
}
