#pragma once

#include <gst/gst.h>

namespace wavelon {

// Sets up a MIDI synthesizer element when the pipeline creates one: the General MIDI
// sound font the set-up installs, and a gain that puts MIDI at the level of the other
// formats (the synthesizer's own default is about 20 dB quieter). Other elements are
// left alone. Runs on whichever thread adds the element.
void configureMidiSynth(GstElement* element);

// A new filter for the audio of a MIDI source: with the raised gain the attacks of
// several notes would clip, so loud samples are pressed under full scale.
GstElement* makeMidiLimiter();

}  // namespace wavelon
