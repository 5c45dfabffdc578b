// libFuzzer target for the RealMedia header reader, which decides whether a file may be
// seeked in; its chunk sizes come from the file.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/gst/RealMediaHeader.h"

using namespace wavelon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    if (isRealMediaFile(bytes)) realMediaHasIndex(bytes);
    return 0;
}
