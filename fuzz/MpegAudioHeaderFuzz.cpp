// libFuzzer target for the MPEG audio header readers: the ID3v2 tag size, the bit rate
// of the first frame, and the LAME tag's padding with the trim of each frame that the
// parser's probe makes from it.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/gst/MpegAudioHeader.h"
#include "fuzz/FuzzCheck.h"

using namespace wavelon;

namespace {

// the largest tag: a header, 2^28 - 1 bytes of body and a footer
constexpr std::uint32_t kLargestId3v2Tag = 10 + 0x0FFFFFFF + 10;

void checkPadding(const MpegPadding& padding) {
    // the probe divides frame times by the frame length wherever the rate is known
    if (padding.sampleRate != 0) fuzz::check(padding.samplesPerFrame > 0);
    for (std::uint64_t frame : {std::uint64_t{0}, std::uint64_t{1}, padding.frames / 2,
                                padding.frames - 1, padding.frames, padding.frames + 1}) {
        const MpegFrameTrim trim = mpegFrameTrim(padding, frame);
        // no more is cut from a frame than it holds
        if (padding.samplesPerFrame > 0)
            fuzz::check(std::uint64_t{trim.startSamples} + trim.endSamples <=
                        padding.samplesPerFrame);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    if (bytes.size() >= 10) {
        const std::uint32_t tag = id3v2TagSize(bytes);
        fuzz::check(tag == 0 || (tag >= 10 && tag <= kLargestId3v2Tag));
    }
    if (const std::optional<std::int32_t> rate = mpegAudioBitRate(bytes)) fuzz::check(*rate > 0);
    if (const std::optional<MpegPadding> padding = mpegPadding(bytes)) checkPadding(*padding);
    return 0;
}
