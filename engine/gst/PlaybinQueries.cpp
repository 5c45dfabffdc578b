/*
 * Reads facts out of a playbin and turns raw numbers into the int32_t values the engine works
 * with, clamped rather than wrapped. A fact playbin does not have yet comes back as 0 or nullptr.
 */
#include "engine/gst/PlaybinQueries.h"

#include "engine/gst/DecoderScan.h"
#include "engine/gst/ElementWalk.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

namespace wavelon {

int32_t toMs(gint64 nanoseconds) {
    if (nanoseconds <= 0) return 0;
    return int32_t(
        std::min<gint64>(nanoseconds / GST_MSECOND, std::numeric_limits<int32_t>::max()));
}

GstCaps* decodedCapsOf(GstElement* playbin) {
    GstPad* pad = nullptr;
    g_signal_emit_by_name(playbin, "get-audio-pad", 0, &pad);
    if (!pad) return nullptr;
    // Null until the pad has negotiated; the caps carry their own reference, so the pad can go
    // first.
    GstCaps* caps = gst_pad_get_current_caps(pad);
    gst_object_unref(pad);
    return caps;
}

bool decodesCompressedAudioIn(GstElement* playbin) {
    return yieldsAudioDecoder(gst_bin_iterate_recurse(GST_BIN(playbin)));
}

GstCaps* fileTypeOf(GstElement* playbin) {
    GstCaps* type = nullptr;
    anyElement(gst_bin_iterate_recurse(GST_BIN(playbin)), [&type](GstElement* element) {
        if (!madeBy(element, "typefind")) return false;
        // g_object_get adds a reference, which passes to the caller.
        g_object_get(element, "caps", &type, nullptr);
        return true;
    });
    return type;
}

std::optional<int32_t> fileAverageBitRate(const std::string& path, int32_t lengthMs) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    // Bits per second: 4,000,000 bytes over 200,000 ms give 160,000. lengthMs must be above 0.
    const long double rate = static_cast<long double>(bytes) * 8 * 1000 / lengthMs;
    return int32_t(std::min<long double>(rate, std::numeric_limits<int32_t>::max()));
}

}  // namespace wavelon
