#pragma once

#include <gst/gst.h>

namespace wavelon {

// GStreamer's RealMedia demuxer does not know the codec tag "lpcJ" of RealAudio 1.0
// (14.4) streams in .rm files and gives their pads an unknown type, so nothing decodes
// them. When the pipeline adds a demuxer, this makes such pads say what they carry,
// before the decoder search looks at them. Other elements are left alone.
void adaptRealMediaDemuxer(GstElement* element);

}  // namespace wavelon
