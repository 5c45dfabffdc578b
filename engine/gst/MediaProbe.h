#pragma once

#include <gst/gst.h>

#include <string>

namespace wavelon {

// Whether the installed GStreamer plug-ins can play the file at `path`: its type as
// GStreamer's type finders see it in the first bytes, and an installed demuxer, parser or audio
// decoder for that type. A RealMedia metafile plays when it lists a file or a stream the engine
// can open. Reads a few kilobytes and runs no pipeline, so it is cheap enough for the UI thread.
bool gstreamerPlays(const std::string& path);

// Loads the type finders' plug-ins and the list of decoding elements, which the first
// check would otherwise load on the UI thread (tens of milliseconds). Any thread.
void prepareMediaProbe();

// True for a file type (as the type finder gives it) whose bit rate comes from its
// own tags or header: MPEG audio, WMA, WAV, RealMedia, MIDI. The bit rate of any other
// format is its file's average.
bool isTaggedRateFormat(const GstCaps* fileType);

}  // namespace wavelon
