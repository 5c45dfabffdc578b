/*
 * Looks for impossible sizes in a file's header and tags and describes the first one found.
 * readLeadingBytes sniffs the type and reads as much of the head as that type needs. findDamage
 * then checks the head by type, the chain of ID3v2 tags at the start, and last the APEv2 tag at
 * the end. nullopt from a check means only that it found nothing, so the next one runs.
 */
#include "engine/gst/DamagedMedia.h"

#include "engine/gst/MidiFile.h"
#include "engine/gst/MpegAudioHeader.h"
#include "engine/gst/RealMediaHeader.h"
#include "engine/gst/RegularFile.h"

#include <algorithm>
#include <cstring>

namespace wavelon {
namespace {

constexpr size_t kApeFooterBytes = 32;
constexpr size_t kId3v1Bytes = 128;
constexpr size_t kId3v2HeaderBytes = 10;
constexpr size_t kSniffBytes = 16;
constexpr size_t kRealMediaHeaderBytes = 256 * 1024;

uint32_t littleEndian32(const std::vector<uint8_t>& bytes, size_t offset) {
    return uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 |
           uint32_t(bytes[offset + 2]) << 16 | uint32_t(bytes[offset + 3]) << 24;
}

bool hasAt(const std::vector<uint8_t>& bytes, size_t offset, const char* id) {
    const size_t length = std::strlen(id);
    return bytes.size() >= offset + length && std::memcmp(bytes.data() + offset, id, length) == 0;
}

// Clamps the count to what the file still holds. An offset past the end and a failed read both
// give empty bytes, which callers cannot tell apart.
Bytes readAt(const RegularFile& file, uint64_t offset, size_t count) {
    if (offset > file.size()) return {};
    const auto bytes = file.readAt(offset, size_t(std::min<uint64_t>(count, file.size() - offset)));
    return bytes ? *bytes : Bytes{};
}

// Steps from tag to tag until a size of 0 ends the chain. Eight tags pass; a ninth is damage.
std::optional<std::string> id3v2ChainDamage(const RegularFile& file, uint64_t fileSize) {
    uint64_t offset = 0;
    for (int tags = 0;; ++tags) {
        const uint32_t size = id3v2TagSize(readAt(file, offset, kId3v2HeaderBytes));
        if (size == 0) return std::nullopt;
        if (tags == kMostId3v2Tags) return "more ID3v2 tags in a row than any encoder writes";
        // offset never passes fileSize, because each size was checked here before it was added, so
        // the subtraction cannot wrap.
        if (size > fileSize - offset) return "an ID3v2 tag longer than the file";
        offset += size;
    }
}

// A RIFF MIDI file that cannot be unwrapped is not reported as damaged here.
std::optional<std::string> damageByType(const Bytes& leading, uint64_t fileSize) {
    if (isRiffMidi(leading) || isStandardMidi(leading)) {
        if (fileSize > kMidiBytes) return std::nullopt;
        if (isStandardMidi(leading)) return midiDamage(leading);
        const auto riff = unwrapRiffMidi(leading);
        return riff ? midiDamage(riff->smf) : std::nullopt;
    }
    if (isRealMediaFile(leading)) return realMediaDamage(leading, fileSize);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> apeTagDamage(const std::vector<uint8_t>& tail, uint64_t fileSize) {
    if (tail.size() < kApeFooterBytes) return std::nullopt;
    // In a 160-byte tail the footer is first sought at 128; if an ID3v1 tag fills the last 128
    // bytes, it is sought at 0 instead.
    size_t footer = tail.size() - kApeFooterBytes;
    if (!hasAt(tail, footer, "APETAGEX") && tail.size() >= kId3v1Bytes + kApeFooterBytes &&
        hasAt(tail, tail.size() - kId3v1Bytes, "TAG")) {
        footer -= kId3v1Bytes;
    }
    if (!hasAt(tail, footer, "APETAGEX")) return std::nullopt;
    // the size counts the items and the footer; a header, when flagged, comes before them
    const uint64_t size = littleEndian32(tail, footer + 12);
    const bool header = littleEndian32(tail, footer + 20) & 0x80000000u;
    // Where the footer ends in the file: with an ID3v1 tag behind it, 128 bytes before the end.
    // The tail must not be longer than the file.
    const uint64_t footerEnd = fileSize - (tail.size() - footer - kApeFooterBytes);
    if (size < kApeFooterBytes) return "an APEv2 tag shorter than its footer";
    if (size + (header ? kApeFooterBytes : 0) > footerEnd)
        return "an APEv2 tag longer than the file";
    return std::nullopt;
}

// The 16 sniffed bytes decide how much is read again from the start. A MIDI file above kMidiBytes
// is not read whole.
std::optional<Bytes> readLeadingBytes(const RegularFile& file) {
    auto head = file.readAt(0, kSniffBytes);
    if (!head) return std::nullopt;
    const uint64_t fileSize = file.size();
    if ((isRiffMidi(*head) || isStandardMidi(*head)) && fileSize <= kMidiBytes)
        return file.readAt(0, size_t(fileSize));
    if (isRealMediaFile(*head))
        return file.readAt(0, size_t(std::min<uint64_t>(kRealMediaHeaderBytes, fileSize)));
    return head;
}

std::optional<std::string> findDamage(const std::string& path) {
    const RegularFile file(path);
    if (!file.isOpen()) return std::nullopt;
    // A failed read becomes an empty head rather than an early return, so the tag checks can still
    // run.
    return findDamage(file, readLeadingBytes(file).value_or(Bytes{}));
}

std::optional<std::string> findDamage(const RegularFile& file, const Bytes& leading) {
    const uint64_t fileSize = file.size();
    if (auto damage = damageByType(leading, fileSize)) return damage;
    if (auto damage = id3v2ChainDamage(file, fileSize)) return damage;
    // 160 bytes hold an APEv2 footer and an ID3v1 tag; a shorter file is read whole, which keeps
    // the offset below from wrapping.
    const size_t tailBytes = size_t(std::min<uint64_t>(fileSize, kId3v1Bytes + kApeFooterBytes));
    return apeTagDamage(readAt(file, fileSize - tailBytes, tailBytes), fileSize);
}

}  // namespace wavelon
