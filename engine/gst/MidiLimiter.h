#pragma once

#include <gst/gst.h>

namespace wavelon {

// A new filter for the audio of a MIDI source: with the synthesizer's raised gain the
// attacks of several notes would clip, so loud samples are pressed under full scale.
GstElement* makeMidiLimiter();

}  // namespace wavelon
