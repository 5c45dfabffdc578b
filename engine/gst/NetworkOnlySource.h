#pragma once

namespace wavelon {

// Registers a source element of the engine's own, ranked first for every scheme but
// http and https. It stands aside (refuses the URI, so the next element takes it) unless
// sources are held to the network, and then it takes the URI, reads nothing and fails
// as it starts. It reaches the sources an HLS demuxer makes for its keys and playlists
// outside the pipeline, which playbin never shows. Needs GStreamer initialised; later
// calls do nothing.
void registerNetworkOnlySource();

// While any hold is on, every source made for a local scheme in this process fails: a
// stream's pipeline holds it while the stream is its source. The player has one.
void holdSourcesToNetwork(bool on);

}  // namespace wavelon
