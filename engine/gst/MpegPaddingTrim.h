#pragma once

#include <gst/gst.h>

namespace wavelon {

// Cuts the encoder's and the decoder's silence off an MP3 whose LAME tag GStreamer's
// parser passes over (it reads only tags that name LAME: FFmpeg's are skipped), so that
// one clip follows another without a gap. Does what the parser does for the tags it
// reads: marks the padding of the first and last frames for the decoder to clip, and
// moves the frames' times back to match. Call it for every element playbin sets up; it
// acts on mpegaudioparse alone.
void trimMpegPadding(GstElement* element);

}  // namespace wavelon
