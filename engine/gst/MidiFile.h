#pragma once

#include "engine/gst/FileTags.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wavelon {

using Bytes = std::vector<uint8_t>;

// A standard MIDI file begins with its "MThd" header chunk.
bool isStandardMidi(const Bytes& bytes);

// A RIFF "RMID" file wraps a standard MIDI file in its "data" chunk.
bool isRiffMidi(const Bytes& bytes);

struct RiffMidi {
    Bytes smf;      // the inner standard MIDI file
    FileTags tags;  // from the RIFF INFO list: INAM, IART, ICOP
};

// The inner MIDI file and the INFO texts, wherever the chunks lie; nullopt when the
// file holds no "data" chunk with a MIDI file in it. A chunk cut short by the end of
// the file keeps what is there.
std::optional<RiffMidi> unwrapRiffMidi(const Bytes& bytes);

// Title (the first track's name) and rights (its copyright notice) of a standard MIDI
// file; empty texts where the file has none or is damaged.
FileTags readMidiTags(const Bytes& smf);

// What makes a standard MIDI file one that GStreamer's parser must not see (it reads
// past the buffer, spins or divides by zero on these): a chunk longer than the file, a
// division or tempo of 0, a status byte no file may hold, or a length beyond a day.
// nullopt for a file without these faults, and for one whose header chunk does not
// fit, which the parser refuses by itself.
std::optional<std::string> midiDamage(const Bytes& smf);

}  // namespace wavelon
