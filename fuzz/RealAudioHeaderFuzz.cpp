// libFuzzer target for the old RealAudio header reader: its texts are UTF-8 and its
// bit rate is never negative.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/gst/RealAudioHeader.h"
#include "fuzz/FuzzCheck.h"
#include "text/Utf8.h"

using namespace wavelon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    if (!isRealAudioFile(bytes)) return 0;
    if (const std::optional<FileTags> tags = readRealAudio3Header(bytes)) {
        fuzz::check(isValidUtf8(tags->title) && isValidUtf8(tags->author) &&
                    isValidUtf8(tags->rights));
        fuzz::check(tags->bitRate >= 0);
    }
    return 0;
}
