/*
 * Reads MIDI bytes held in memory, either a bare standard MIDI file or one wrapped in RIFF,
 * without building a pipeline. A RIFF wrapper is taken apart first, which yields the inner file
 * and its INFO texts; the functions for tags and damage then expect that inner file and return
 * empty results for anything that doesn't begin with its header. Both step through track events
 * with the same variable-length reader and the same running-status rule. The damage check also
 * gathers tick counts and tempo changes across tracks to work out a playing time. No state
 * outlives a call.
 */
#include "engine/gst/MidiFile.h"

#include "engine/gst/LegacyText.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace wavelon {
namespace {

// A range that runs past the buffer gives false, so callers may test an offset before they know
// that four bytes are there.
bool hasIdAt(const Bytes& bytes, size_t offset, const char* id) {
    return bytes.size() >= offset + 4 && std::memcmp(bytes.data() + offset, id, 4) == 0;
}

// No bounds check here or in the big-endian twin: the caller must have made sure that offset + 4
// lies within the buffer. RIFF sizes use this order, MIDI chunk sizes the other.
uint32_t littleEndian32(const Bytes& bytes, size_t offset) {
    return uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 |
           uint32_t(bytes[offset + 2]) << 16 | uint32_t(bytes[offset + 3]) << 24;
}

uint32_t bigEndian32(const Bytes& bytes, size_t offset) {
    return uint32_t(bytes[offset]) << 24 | uint32_t(bytes[offset + 1]) << 16 |
           uint32_t(bytes[offset + 2]) << 8 | uint32_t(bytes[offset + 3]);
}

// An INFO text ends at its first NUL, if it has one.
std::string infoText(const Bytes& bytes, size_t offset, size_t length) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data() + offset), length);
    // Without a NUL, find returns npos and substr keeps the whole text.
    text = text.substr(0, text.find('\0'));
    return textFromLegacyBytes(text);
}

void readInfoList(const Bytes& bytes, size_t offset, size_t end, FileTags& tags) {
    while (offset + 8 <= end) {
        // A size that overshoots the list is cut to what remains; the loop condition keeps the
        // subtraction from wrapping below zero.
        const size_t length = std::min<size_t>(littleEndian32(bytes, offset + 4), end - offset - 8);
        const size_t data = offset + 8;
        if (hasIdAt(bytes, offset, "INAM"))
            tags.title = infoText(bytes, data, length);
        else if (hasIdAt(bytes, offset, "IART"))
            tags.author = infoText(bytes, data, length);
        else if (hasIdAt(bytes, offset, "ICOP"))
            tags.rights = infoText(bytes, data, length);
        // RIFF pads chunks to an even length without counting the pad byte: a text of 5 bytes is
        // followed by the next chunk 6 bytes on.
        offset = data + length + (length & 1);
    }
}

// Reads a variable-length quantity; false when it runs past the end.
bool readVarLength(const Bytes& bytes, size_t& offset, size_t end, uint32_t& value) {
    value = 0;
    // Seven bits a byte, high bit set on all but the last: 0x81 0x48 gives 1 * 128 + 72 = 200.
    // Four bytes are the limit, so a fourth one that still asks for more also returns false. The
    // offset has moved even on failure.
    for (int i = 0; i < 4; ++i) {
        if (offset >= end) return false;
        const uint8_t byte = bytes[offset++];
        value = value << 7 | (byte & 0x7F);
        if (!(byte & 0x80)) return true;
    }
    return false;
}

constexpr uint32_t kDefaultTempo = 500000;  // microseconds a quarter note
constexpr double kLongestMidiSeconds = 24 * 60 * 60;

// The tick is absolute, counted from the start of the track, so changes from different tracks can
// be merged.
struct TempoChange {
    uint64_t tick;
    uint32_t microsecondsPerQuarter;
};

// A null damage means no fault was met; otherwise it points to a string literal, which nobody has
// to free.
struct TrackWalk {
    uint64_t ticks = 0;
    std::vector<TempoChange> tempos;
    const char* damage = nullptr;
};

// The parser reads on past an end-of-track event to the chunk's end, and so does the
// walk. An event cut short there ends it without a verdict: the parser stops by itself.
TrackWalk walkTrack(const Bytes& smf, size_t offset, size_t end) {
    TrackWalk walk;
    uint8_t runningStatus = 0;
    while (offset < end) {
        uint32_t delta = 0;
        if (!readVarLength(smf, offset, end, delta) || offset >= end) break;
        walk.ticks += delta;
        uint8_t status = smf[offset];
        // A byte without the high bit is the first data byte of an event that reuses the last
        // channel status. It is not consumed here, so the skip over the data bytes further down is
        // right in both cases.
        if (status & 0x80)
            ++offset;
        else if (runningStatus)
            status = runningStatus;
        else
            break;
        if (status == 0xFF) {
            if (offset >= end) break;
            const uint8_t type = smf[offset++];
            uint32_t length = 0;
            // Comparing with end - offset, rather than adding the length to the offset, cannot
            // overflow.
            if (!readVarLength(smf, offset, end, length) || length > end - offset) break;
            if (type == 0x51 && length >= 3) {
                const uint32_t tempo =
                    uint32_t(smf[offset]) << 16 | uint32_t(smf[offset + 1]) << 8 | smf[offset + 2];
                // Caught here because a zero tempo makes ticks take no time; the bytes 07 A1 20,
                // for example, give 500000.
                if (tempo == 0) {
                    walk.damage = "a tempo of 0";
                    return walk;
                }
                walk.tempos.push_back({walk.ticks, tempo});
            }
            offset += length;
        } else if (status == 0xF0 || status == 0xF7) {
            uint32_t length = 0;
            if (!readVarLength(smf, offset, end, length) || length > end - offset) break;
            offset += length;
        } else if (status >= 0xF0) {
            walk.damage = "a system status byte in a track";
            return walk;
        } else {
            runningStatus = status;
            const uint8_t kind = status & 0xF0;
            // Program change and channel pressure carry one data byte, the other channel events
            // two. The offset may land past the end, and the loop condition then stops the walk
            // before another read.
            offset += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        }
    }
    return walk;
}

// Tempo changes from every track apply to all of them, in the order of their ticks.
double playingSeconds(uint16_t division, uint64_t ticks, std::vector<TempoChange> tempos) {
    // With the top bit set, ticks have a fixed length and tempos don't matter: 0xE728 is 25 frames
    // of 40 ticks, so 1000 ticks last one second. The caller must have ruled out a zero divisor in
    // either form.
    if (division & 0x8000) {
        const int framesPerSecond = -int8_t(division >> 8);
        return double(ticks) / (framesPerSecond * (division & 0xFF));
    }
    // Stable, so of several changes on one tick the last one added wins; those before it span zero
    // ticks.
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const auto& a, const auto& b) { return a.tick < b.tick; });
    double microseconds = 0;
    uint64_t tick = 0;
    uint32_t tempo = kDefaultTempo;
    for (const TempoChange& change : tempos) {
        // Changes at or after the end play no part, and stopping here keeps ticks - tick from
        // wrapping. With division 480, 960 ticks and a change to 250000 at tick 480, the sum is
        // 500000 + 250000 microseconds, or 0.75 seconds.
        if (change.tick >= ticks) break;
        microseconds += double(change.tick - tick) * tempo / division;
        tick = change.tick;
        tempo = change.microsecondsPerQuarter;
    }
    microseconds += double(ticks - tick) * tempo / division;
    return microseconds / 1e6;
}

}  // namespace

bool isStandardMidi(const Bytes& bytes) { return hasIdAt(bytes, 0, "MThd"); }

bool isRiffMidi(const Bytes& bytes) {
    return hasIdAt(bytes, 0, "RIFF") && hasIdAt(bytes, 8, "RMID");
}

std::optional<RiffMidi> unwrapRiffMidi(const Bytes& bytes) {
    if (!isRiffMidi(bytes)) return std::nullopt;
    std::optional<RiffMidi> result;
    FileTags tags;
    // Chunks start after the RIFF id, its size and the form type. The size in the RIFF header is
    // not consulted; the buffer's own end is the bound.
    size_t offset = 12;
    while (offset + 8 <= bytes.size()) {
        const size_t length =
            std::min<size_t>(littleEndian32(bytes, offset + 4), bytes.size() - offset - 8);
        const size_t data = offset + 8;
        // The first data chunk that holds a MIDI header wins; one without it is passed over and
        // the search goes on.
        if (hasIdAt(bytes, offset, "data") && !result) {
            Bytes smf(bytes.begin() + data, bytes.begin() + data + length);
            if (isStandardMidi(smf)) result = RiffMidi{std::move(smf), {}};
        } else if (hasIdAt(bytes, offset, "LIST") && hasIdAt(bytes, data, "INFO")) {
            readInfoList(bytes, data + 4, data + length, tags);
        }
        offset = data + length + (length & 1);
    }
    // Set after the loop, since the INFO list may come before or after the data chunk.
    if (result) result->tags = tags;
    return result;
}

FileTags readMidiTags(const Bytes& smf) {
    FileTags tags;
    if (!isStandardMidi(smf) || smf.size() < 8) return tags;
    size_t offset = 8 + size_t(bigEndian32(smf, 4));
    // Tags come from the first track alone, which must directly follow the header chunk.
    if (!hasIdAt(smf, offset, "MTrk") || offset + 8 > smf.size()) return tags;
    const size_t end =
        std::min<size_t>(smf.size(), offset + 8 + size_t(bigEndian32(smf, offset + 4)));
    offset += 8;
    uint8_t runningStatus = 0;
    while (offset < end) {
        uint32_t delta = 0;
        if (!readVarLength(smf, offset, end, delta) || offset >= end) break;
        uint8_t status = smf[offset];
        if (status & 0x80)
            ++offset;
        else
            status = runningStatus;
        if (status == 0xFF) {
            if (offset >= end) break;
            const uint8_t type = smf[offset++];
            uint32_t length = 0;
            if (!readVarLength(smf, offset, end, length) || length > end - offset) break;
            const std::string_view text(reinterpret_cast<const char*>(smf.data() + offset), length);
            // The first text of each kind is kept, later ones are ignored.
            if (type == 0x03 && tags.title.empty()) tags.title = textFromLegacyBytes(text);
            if (type == 0x02 && tags.rights.empty()) tags.rights = textFromLegacyBytes(text);
            if (type == 0x2F) break;
            offset += length;
        } else if (status == 0xF0 || status == 0xF7) {
            uint32_t length = 0;
            if (!readVarLength(smf, offset, end, length) || length > end - offset) break;
            offset += length;
        } else if (status >= 0x80 && status < 0xF0) {
            runningStatus = status;
            const uint8_t kind = status & 0xF0;
            offset += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        } else {
            break;  // no status to run on: damaged track
        }
    }
    return tags;
}

std::optional<std::string> midiDamage(const Bytes& smf) {
    if (!isStandardMidi(smf) || smf.size() < 8) return std::nullopt;
    const uint32_t headerLength = bigEndian32(smf, 4);
    // At least 6 header bytes inside the file also guarantee that the division at bytes 12 and 13
    // can be read.
    if (headerLength < 6 || headerLength > smf.size() - 8) return std::nullopt;
    const uint16_t division = uint16_t(smf[12] << 8 | smf[13]);
    // SMPTE time: frames a second in the high byte, negated; ticks a frame in the low
    const bool smpte = division & 0x8000;
    if (smpte ? (division & 0xFF) == 0 || int8_t(division >> 8) == 0 : division == 0)
        return "a division of 0";
    uint64_t longestTicks = 0;
    std::vector<TempoChange> tempos;
    for (size_t offset = 8 + size_t(headerLength); offset + 8 <= smf.size();) {
        const size_t length = bigEndian32(smf, offset + 4);
        // Checked for unknown chunks too, before the offset moves on, so a track walk never gets
        // an end beyond the buffer.
        if (length > smf.size() - offset - 8) return "a chunk longer than the file";
        const size_t data = offset + 8;
        if (hasIdAt(smf, offset, "MTrk")) {
            TrackWalk walk = walkTrack(smf, data, data + length);
            if (walk.damage) return walk.damage;
            // Tracks run side by side, so the longest one sets the duration.
            longestTicks = std::max(longestTicks, walk.ticks);
            tempos.insert(tempos.end(), walk.tempos.begin(), walk.tempos.end());
        }
        // Unlike RIFF, MIDI chunks have no pad byte after an odd length.
        offset = data + length;
    }
    if (playingSeconds(division, longestTicks, std::move(tempos)) > kLongestMidiSeconds)
        return "a length of more than a day";
    return std::nullopt;
}

}  // namespace wavelon
