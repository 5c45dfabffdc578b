#pragma once

#include <gst/gst.h>

#include <cstdint>
#include <optional>
#include <string>

namespace wavelon {

// What the player's playbin and the probe's are set up with and asked alike, so that a
// probed file's facts are those the engine finds when it opens the file.

// playbin's GstPlayFlags: audio only, volume applied in the pipeline so that it is the
// engine's own and not the sound server's stream volume
constexpr guint kPlayFlagAudio = 1u << 1;
constexpr guint kPlayFlagSoftVolume = 1u << 4;

// 0 for a time not yet known (playbin answers such with 0 or below).
int32_t toMs(gint64 nanoseconds);

// The caps decoded for the first audio stream, or nullptr; the caller unrefs them.
GstCaps* decodedCapsOf(GstElement* playbin);
bool decodesCompressedAudioIn(GstElement* playbin);
// The type the type finder at the head of the decoding chain found, or nullptr; the
// caller unrefs it.
GstCaps* fileTypeOf(GstElement* playbin);

// The file's size over its length, for a format whose header tells no rate; nullopt
// when the size cannot be read.
std::optional<int32_t> fileAverageBitRate(const std::string& path, int32_t lengthMs);

}  // namespace wavelon
