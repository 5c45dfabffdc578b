// libFuzzer target for the MIDI file reader: a standard MIDI file or one wrapped in
// RIFF, its tags and its check for damage. The inner file is a part of the input, and
// every text read is UTF-8.

#include <cstddef>
#include <cstdint>

#include "engine/gst/MidiFile.h"
#include "fuzz/FuzzCheck.h"
#include "text/Utf8.h"

using namespace wavelon;

namespace {

void checkTags(const FileTags& tags) {
    fuzz::check(isValidUtf8(tags.title) && isValidUtf8(tags.author) && isValidUtf8(tags.rights));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes bytes(data, data + size);
    isStandardMidi(bytes);
    checkTags(readMidiTags(bytes));
    midiDamage(bytes);
    if (!isRiffMidi(bytes)) return 0;
    if (const std::optional<RiffMidi> riff = unwrapRiffMidi(bytes)) {
        fuzz::check(riff->smf.size() <= bytes.size());
        checkTags(riff->tags);
        checkTags(readMidiTags(riff->smf));
        midiDamage(riff->smf);
    }
    return 0;
}
