#pragma once

#include <gst/gst.h>

namespace wavelon {

// True when one of the elements an iterator yields is an audio decoder. Takes the
// iterator and frees it. A pipeline that changes while it is walked is walked again
// from the start, so a decoder added meanwhile is not missed.
bool yieldsAudioDecoder(GstIterator* elements);

}  // namespace wavelon
