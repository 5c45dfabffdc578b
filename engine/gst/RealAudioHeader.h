#pragma once

#include "engine/gst/FileTags.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace wavelon {

// True for the old RealAudio file header (".ra\xfd", any version).
bool isRealAudioFile(const std::vector<uint8_t>& bytes);

// Title, author, rights and bit rate from a version 3 (RealAudio 1.0) header, which
// GStreamer does not read; nullopt for other versions or a header cut short.
std::optional<FileTags> readRealAudio3Header(const std::vector<uint8_t>& bytes);

}  // namespace wavelon
