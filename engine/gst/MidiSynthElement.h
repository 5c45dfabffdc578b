#pragma once

namespace wavelon {

// Registers the element that renders parsed MIDI events (audio/x-midi-event) as 44.1 kHz
// stereo float audio, ranked so that playbin picks it over any other synthesizer. It
// borrows its synthesizer from SynthPool while it runs, so clips share one loaded
// sound font. Needs GStreamer initialised; later calls do nothing.
void registerMidiSynthElement();

}  // namespace wavelon
