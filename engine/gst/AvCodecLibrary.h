#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace wavelon {

// The parts of libavcodec the WMA decoder uses, loaded with the first WMA clip and
// without the GStreamer wrapper of FFmpeg: that plug-in loads libavformat, libavfilter
// and their libraries besides (text-to-speech voices, TLS, GPU filters), which add some
// 5 MiB of anonymous memory to a WMA clip.
struct AvCodecLibrary {
    decltype(&avcodec_find_decoder) findDecoder;
    decltype(&avcodec_alloc_context3) allocContext;
    decltype(&avcodec_free_context) freeContext;
    decltype(&avcodec_open2) open;
    decltype(&avcodec_send_packet) sendPacket;
    decltype(&avcodec_receive_frame) receiveFrame;
    decltype(&avcodec_flush_buffers) flushBuffers;
    decltype(&av_packet_alloc) packetAlloc;
    decltype(&av_packet_free) packetFree;
    decltype(&av_new_packet) newPacket;
    decltype(&av_packet_unref) packetUnref;
    decltype(&av_frame_alloc) frameAlloc;
    decltype(&av_frame_free) frameFree;
    decltype(&av_frame_unref) frameUnref;
    decltype(&av_channel_layout_default) defaultChannelLayout;
    decltype(&av_mallocz) mallocZeroed;

    // Loads the library once; nullptr when it or one of its functions is missing.
    static const AvCodecLibrary* get();
};

}  // namespace wavelon
