/*
 * Reads titles, authors and rights from MIDI files held in memory, and takes the inner MIDI file
 * out of a RIFF wrapper. unwrapRiffMidi walks the little-endian RIFF chunks and passes an INFO
 * list to readInfoList; readMidiTags walks the events of the first track, whose chunk lengths are
 * big-endian. Stored lengths are checked against the bytes at hand before the text they describe
 * is read.
 */
#include "engine/gst/MidiFile.h"

#include "engine/gst/LegacyText.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace wavelon {
namespace {

// Also false when fewer than four bytes remain; a match says nothing about the length field that
// follows the id.
bool hasIdAt(const Bytes& bytes, size_t offset, const char* id) {
    return bytes.size() >= offset + 4 && std::memcmp(bytes.data() + offset, id, 4) == 0;
}

// Reads unchecked: the caller must know that four bytes lie at the offset.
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
    text = text.substr(0, text.find('\0'));
    return textFromLegacyBytes(text);
}

void readInfoList(const Bytes& bytes, size_t offset, size_t end, FileTags& tags) {
    while (offset + 8 <= end) {
        // The loop condition keeps this subtraction from wrapping; a length beyond the list is cut
        // to what is left.
        const size_t length = std::min<size_t>(littleEndian32(bytes, offset + 4), end - offset - 8);
        const size_t data = offset + 8;
        if (hasIdAt(bytes, offset, "INAM"))
            tags.title = infoText(bytes, data, length);
        else if (hasIdAt(bytes, offset, "IART"))
            tags.author = infoText(bytes, data, length);
        else if (hasIdAt(bytes, offset, "ICOP"))
            tags.rights = infoText(bytes, data, length);
        // Chunks are padded to an even length: a text of 5 bytes moves the offset on by 6.
        offset = data + length + (length & 1);
    }
}

// Reads a variable-length quantity; false when it runs past the end.
bool readVarLength(const Bytes& bytes, size_t& offset, size_t end, uint32_t& value) {
    value = 0;
    // Each byte adds seven bits, and a clear top bit ends the number: 0x81 0x48 gives 1 << 7 |
    // 0x48 = 200. A fourth byte that still asks for more counts as damage.
    for (int i = 0; i < 4; ++i) {
        if (offset >= end) return false;
        const uint8_t byte = bytes[offset++];
        value = value << 7 | (byte & 0x7F);
        if (!(byte & 0x80)) return true;
    }
    return false;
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
    // Skips "RIFF", its size and "RMID"; the stored size is not used, the vector's own end is the
    // limit.
    size_t offset = 12;
    while (offset + 8 <= bytes.size()) {
        const size_t length =
            std::min<size_t>(littleEndian32(bytes, offset + 4), bytes.size() - offset - 8);
        const size_t data = offset + 8;
        if (hasIdAt(bytes, offset, "data") && !result) {
            Bytes smf(bytes.begin() + data, bytes.begin() + data + length);
            // A data chunk without a MIDI header leaves the result empty, so a later one can still
            // supply it.
            if (isStandardMidi(smf)) result = RiffMidi{std::move(smf), {}};
        } else if (hasIdAt(bytes, offset, "LIST") && hasIdAt(bytes, data, "INFO")) {
            readInfoList(bytes, data + 4, data + length, tags);
        }
        offset = data + length + (length & 1);
    }
    // Added last, because the INFO list may stand before or after the data chunk.
    if (result) result->tags = tags;
    return result;
}

FileTags readMidiTags(const Bytes& smf) {
    FileTags tags;
    if (!isStandardMidi(smf) || smf.size() < 8) return tags;
    // The header states its own length; with the usual 6 the first track starts at 8 + 6 = 14.
    size_t offset = 8 + size_t(bigEndian32(smf, 4));
    if (!hasIdAt(smf, offset, "MTrk") || offset + 8 > smf.size()) return tags;
    const size_t end =
        std::min<size_t>(smf.size(), offset + 8 + size_t(bigEndian32(smf, offset + 4)));
    offset += 8;
    uint8_t runningStatus = 0;
    while (offset < end) {
        uint32_t delta = 0;
        if (!readVarLength(smf, offset, end, delta) || offset >= end) break;
        uint8_t status = smf[offset];
        // A byte below 0x80 is already data of a message that repeats the last channel status, so
        // the offset stays on it.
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
            // The first non-empty text wins; later track names do not replace it.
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
            // Program change and channel pressure carry one data byte, the other channel messages
            // two.
            offset += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        } else {
            break;  // no status to run on: damaged track
        }
    }
    return tags;
}

}  // namespace wavelon
