#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wavelon {

class RegularFile;

// Some of GStreamer's elements abort, read out of bounds, spin or allocate without end on
// impossible sizes in a file's header or tags. These checks run on the file's bytes
// before any element sees them.

// More ID3v2 tags back to back than any encoder writes: the tag demuxer takes each
// as the start of a new stream.
constexpr int kMostId3v2Tags = 8;

// Far beyond any real MIDI file; a larger one is neither checked nor read whole.
constexpr size_t kMidiBytes = 8 * 1024 * 1024;

// An APEv2 tag at the end of a file of `fileSize` bytes whose size is below the
// footer's own 32 bytes or reaches back past the file's start. `tail` holds the
// file's last bytes (at least 160, fewer where the file is shorter); an ID3v1 tag
// may follow the APEv2 tag.
std::optional<std::string> apeTagDamage(const std::vector<uint8_t>& tail, uint64_t fileSize);

// The file's first bytes, as many as the checks below look at: all of a MIDI file up to
// kMidiBytes, 256 KiB of a RealMedia file, 16 bytes of any other. nullopt on a read error.
std::optional<std::vector<uint8_t>> readLeadingBytes(const RegularFile& file);

// What makes the file at `path` one that must not be played, in a few words; nullopt
// when none of the checks finds a fault, or the file cannot be read (opening it tells).
// Reads the header and tags, at most a few megabytes.
std::optional<std::string> findDamage(const std::string& path);
// The same for an open file whose readLeadingBytes are `leading`, which the caller may go
// on reading without reading them again.
std::optional<std::string> findDamage(const RegularFile& file, const std::vector<uint8_t>& leading);

}  // namespace wavelon
