// wavelon-probe: tells the player what a local file is before the player opens it. A file
// that crashes, spins or swells GStreamer's elements takes this process down, not the
// player, which starts another.

#include "probe/FileProbe.h"
#include "probe/ProbeMain.h"

int main(int argc, char** argv) { return wavelon::probeMain(argc, argv, wavelon::probeFile); }
