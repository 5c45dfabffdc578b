#pragma once

namespace wavelon {

// Registers the decoder of Windows Media Audio 1 and 2 (audio/x-wma, as the ASF demuxer
// gives it) to interleaved float audio, ranked above FFmpeg's GStreamer wrapper so that
// playbin picks it. It loads libavcodec alone with its first stream; when that library
// is missing it refuses the stream and playbin falls back to the wrapper. Needs
// GStreamer initialised; later calls do nothing.
void registerWmaDecoderElement();

}  // namespace wavelon
