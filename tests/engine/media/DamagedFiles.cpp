/*
 * Builds small malformed media files in memory, either byte by byte or by altering good MP3 and
 * RealMedia files. damagedFiles() assembles the list from the helpers above it, which write size
 * fields exactly as told, so that a header can disagree with the data behind it.
 */
#include "DamagedFiles.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace wavelon::testmedia {
namespace {

Bytes operator+(Bytes a, const Bytes& b) { return cat({a, b}); }

// format 0, one track
Bytes midiFile(uint16_t division, const Bytes& track, uint32_t trackLength) {
    // trackLength goes into the header unchecked against the track, which lets a caller claim
    // 0xFFFFFFFF for a few bytes; the other overload gives the true size.
    Bytes file = text("MThd");
    put32(file, 6, true);
    for (const uint16_t field : {uint16_t(0), uint16_t(1), division}) {
        file.push_back(uint8_t(field >> 8));
        file.push_back(uint8_t(field));
    }
    file = file + text("MTrk");
    put32(file, trackLength, true);
    return file + track;
}

Bytes midiFile(uint16_t division, const Bytes& track) {
    return midiFile(division, track, uint32_t(track.size()));
}

const Bytes kNote = {0x00, 0x90, 0x3C, 0x40, 0x60, 0x80, 0x3C, 0x40};
const Bytes kEndOfTrack = {0x00, 0xFF, 0x2F, 0x00};

// The good file's properties chunk, given another id or size.
Bytes withProperties(Bytes rm, const char* id, std::optional<uint32_t> size) {
    const Bytes prop = text("PROP");
    const auto at = std::search(rm.begin(), rm.end(), prop.begin(), prop.end());
    if (at == rm.end()) throw std::runtime_error("no PROP chunk in the RealMedia file");
    // Overwrites the four id bytes in place, and below them the four size bytes if a size is
    // given, so the file keeps its length. The id must have at least four characters.
    std::copy(id, id + 4, at);
    if (size) {
        Bytes field;
        put32(field, *size, true);
        std::copy(field.begin(), field.end(), at + 4);
    }
    return rm;
}

}  // namespace

void put32(Bytes& out, uint32_t value, bool bigEndian) {
    // 0x01020304 becomes 01 02 03 04 in big-endian order and 04 03 02 01 otherwise.
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(value >> (bigEndian ? 24 - 8 * i : 8 * i)));
}

Bytes text(const char* id) { return Bytes(id, id + std::strlen(id)); }

Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

Bytes apeFooter(uint32_t size, bool header) {
    Bytes footer = text("APETAGEX");
    for (const uint32_t field : {2000u, size, 0u, header ? 0x80000000u : 0u})
        put32(footer, field, false);
    // The id and four fields make 8 + 16 = 24 bytes; the resize adds the 8 zero bytes that
    // complete the footer.
    footer.resize(32);
    return footer;
}

std::vector<DamagedFile> damagedFiles(const Bytes& mp3, const Bytes& rm) {
    // Each tag is a 10-byte header and a 14-byte frame, so 2000 of them put 48000 bytes before the
    // MP3 data.
    Bytes id3Chain;
    for (int i = 0; i < 2000; ++i) {
        // a 24-byte tag of one title frame
        id3Chain = id3Chain + Bytes{'I', 'D', '3', 3, 0, 0, 0, 0, 0, 14} + text("TIT2") +
                   Bytes{0, 0, 0, 4, 0, 0, 0, 'a', 'b', 'c'};
    }
    // The good RealMedia file must hold at least these 18 bytes, as the copy does not check.
    const Bytes fileHeader(rm.begin(), rm.begin() + 18);
    return {
        {"ape-size-past-start.mp3", mp3 + apeFooter(0xFFFFFFF0)},
        {"ape-size-below-footer.mp3", mp3 + apeFooter(16)},
        {"midi-track-past-end.mid", midiFile(96, kNote + kEndOfTrack + Bytes(4), 0xFFFFFFFF)},
        {"midi-system-byte.mid", midiFile(96, {0x00, 0xF8})},
        {"rm-unknown-id-for-properties.rm", withProperties(rm, "XPRO", std::nullopt)},
        {"id3v2-chain.mp3", id3Chain + mp3},
        {"rm-file-header-only.rm", fileHeader},
        {"rm-properties-size-0.rm", withProperties(rm, "PROP", 0)},
        {"rm-properties-size-past-end.rm", withProperties(rm, "PROP", 0xFFFFFFF0)},
        {"midi-division-0.mid", midiFile(0, kNote + kEndOfTrack)},
        {"midi-tempo-0.mid",
         midiFile(96, Bytes{0x00, 0xFF, 0x51, 0x03, 0, 0, 0} + kNote + kEndOfTrack)},
        // a rest of 2^28 - 1 ticks: over 16 days at the default tempo
        {"midi-endless-rest.mid",
         midiFile(96, Bytes{0x00, 0x90, 0x3C, 0x40, 0xFF, 0xFF, 0xFF, 0x7F, 0x80, 0x3C, 0x40} +
                          kEndOfTrack)},
        {"midi-division-0.rmi", riffMidi(midiFile(0, kNote + kEndOfTrack), {})},
    };
}

}  // namespace wavelon::testmedia
