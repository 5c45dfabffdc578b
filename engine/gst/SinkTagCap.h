#pragma once

#include <gst/gst.h>

namespace wavelon {

// Holds every text tag that reaches `sink` (an element with a "sink" pad) to what the
// sound server takes: the sink names its stream after the title and artist, and a
// name of 64 KiB makes the server drop the connection. Each string is cut to
// kMaxStreamNameBytes as shownText cuts it. Tags the sink passes on in its own tag
// message are those; a sink without a "sink" pad is left as it is.
void capTagsReachingSink(GstElement* sink);

// The tags with each string value cut so; nullptr when none needed a change.
GstTagList* tagsForSink(const GstTagList* tags);

}  // namespace wavelon
