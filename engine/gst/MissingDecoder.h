#pragma once

#include <gst/gst.h>

#include <optional>
#include <string>

namespace wavelon {

// What a missing-plugin element message says is not installed, in GStreamer's words
// ("MPEG-4 AAC decoder"); nullopt for any other message. Decoders and demuxers that
// playbin looked for and did not find post one each before the error that ends the
// source.
std::optional<std::string> missingDecoderOf(GstMessage* message);

}  // namespace wavelon
