#include "engine/gst/AvCodecLibrary.h"

#include <dlfcn.h>

#include <string>

namespace wavelon {
namespace {

template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// the library the headers describe; its libavutil comes with it and answers through it
const AvCodecLibrary* load() {
    const std::string name = "libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR);
    void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    auto* functions = new AvCodecLibrary{};
    AvCodecLibrary& api = *functions;
    const bool complete = resolve(library, "avcodec_find_decoder", api.findDecoder) &&
                          resolve(library, "avcodec_alloc_context3", api.allocContext) &&
                          resolve(library, "avcodec_free_context", api.freeContext) &&
                          resolve(library, "avcodec_open2", api.open) &&
                          resolve(library, "avcodec_send_packet", api.sendPacket) &&
                          resolve(library, "avcodec_receive_frame", api.receiveFrame) &&
                          resolve(library, "avcodec_flush_buffers", api.flushBuffers) &&
                          resolve(library, "av_packet_alloc", api.packetAlloc) &&
                          resolve(library, "av_packet_free", api.packetFree) &&
                          resolve(library, "av_new_packet", api.newPacket) &&
                          resolve(library, "av_packet_unref", api.packetUnref) &&
                          resolve(library, "av_frame_alloc", api.frameAlloc) &&
                          resolve(library, "av_frame_free", api.frameFree) &&
                          resolve(library, "av_frame_unref", api.frameUnref) &&
                          resolve(library, "av_channel_layout_default", api.defaultChannelLayout) &&
                          resolve(library, "av_mallocz", api.mallocZeroed);
    if (!complete) {
        delete functions;
        dlclose(library);
        return nullptr;
    }
    return functions;
}

}  // namespace

const AvCodecLibrary* AvCodecLibrary::get() {
    static const AvCodecLibrary* const api = load();
    return api;
}

}  // namespace wavelon
