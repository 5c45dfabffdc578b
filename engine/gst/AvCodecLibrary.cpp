/*
 * Binds libavcodec at run time and hands out one shared table of its functions. The first get()
 * runs load(), which opens the library and lets resolveAll fill the table; later calls return the
 * same pointer. Callers see either a complete table or nullptr.
 */
#include "engine/gst/AvCodecLibrary.h"

#include "engine/gst/LibraryFunction.h"

#include <dlfcn.h>

#include <memory>
#include <string>

namespace wavelon {
namespace {

// Stops at the first name that fails, leaving the table partly filled; load() then discards it. A
// function added to the struct needs its line here, or its pointer stays unresolved.
bool resolveAll(void* library, AvCodecLibrary& api) {
    return resolveFunction(library, "avcodec_find_decoder", api.findDecoder) &&
           resolveFunction(library, "avcodec_alloc_context3", api.allocContext) &&
           resolveFunction(library, "avcodec_free_context", api.freeContext) &&
           resolveFunction(library, "avcodec_open2", api.open) &&
           resolveFunction(library, "avcodec_send_packet", api.sendPacket) &&
           resolveFunction(library, "avcodec_receive_frame", api.receiveFrame) &&
           resolveFunction(library, "avcodec_flush_buffers", api.flushBuffers) &&
           resolveFunction(library, "av_packet_alloc", api.packetAlloc) &&
           resolveFunction(library, "av_packet_free", api.packetFree) &&
           resolveFunction(library, "av_new_packet", api.newPacket) &&
           resolveFunction(library, "av_packet_unref", api.packetUnref) &&
           resolveFunction(library, "av_frame_alloc", api.frameAlloc) &&
           resolveFunction(library, "av_frame_free", api.frameFree) &&
           resolveFunction(library, "av_frame_unref", api.frameUnref) &&
           resolveFunction(library, "av_channel_layout_default", api.defaultChannelLayout) &&
           resolveFunction(library, "av_mallocz", api.mallocZeroed);
}

// the library the headers describe; its libavutil comes with it and answers through it.
// Of its many dependencies the audio decoders call none but libavutil.
const AvCodecLibrary* load() {
    // The major version comes from the headers compiled against, because struct layouts may differ
    // between majors; 60 would give "libavcodec.so.60".
    const std::string name = "libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR);
    auto functions = std::make_unique<AvCodecLibrary>();
    // RTLD_NOW makes an unresolvable symbol fail here instead of during decoding.
    void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    if (!resolveAll(library, *functions)) {
        dlclose(library);
        return nullptr;
    }
    // On success the library handle is never closed and the table never freed, since the pointers
    // must stay valid until the process ends.
    return functions.release();
}

}  // namespace

const AvCodecLibrary* AvCodecLibrary::get() {
    // Initialisation of a local static runs once even with concurrent first calls. A nullptr is
    // kept as well, so a failed load is not retried.
    static const AvCodecLibrary* const api = load();
    return api;
}

}  // namespace wavelon
