// libFuzzer target for the RealMedia header reader, which decides whether a file may be
// seeked in and whether it is damaged; its chunk sizes come from the file.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/gst/RealMediaHeader.h"

using namespace wavelon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    if (!isRealMediaFile(bytes)) return 0;
    realMediaHasIndex(bytes);
    // the file as long as the input, and longer: a cut-off head
    realMediaDamage(bytes, bytes.size());
    realMediaDamage(bytes, std::uint64_t{bytes.size()} * 2);
    return 0;
}
