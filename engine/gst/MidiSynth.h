#pragma once

#include <gst/gst.h>

namespace wavelon {

// Sets up a MIDI synthesizer element when the pipeline creates one: the General MIDI
// sound font the set-up installs, and a gain that puts MIDI at the level of the other
// formats (the synthesizer's own default is about 20 dB quieter). Other elements are
// left alone. Runs on whichever thread adds the element.
void configureMidiSynth(GstElement* element);

// A synthesizer kept out of any pipeline that holds the sound font loaded: each MIDI
// clip's own synthesizer then finds the font's samples in the synthesizer's cache
// instead of reading the 140 MB file again (about 50 ms instead of 200 ms a clip).
// Takes a while: call it off the UI thread. nullptr when there is no synthesizer;
// unref it after setting it to GST_STATE_NULL.
GstElement* makeSoundFontKeeper();

// A new filter for the audio of a MIDI source: with the raised gain the attacks of
// several notes would clip, so loud samples are pressed under full scale.
GstElement* makeMidiLimiter();

}  // namespace wavelon
