#pragma once

#include <cstdint>
#include <vector>

namespace wavelon {

// True for a RealMedia file (".RMF" header chunk).
bool isRealMediaFile(const std::vector<uint8_t>& bytes);

// False when the RealMedia properties chunk in `head` says the file has no index. The
// demuxer cannot seek in such a file: it flushes and never resumes, so the clip would
// hang. True when the header is not found in `head`, leaving the seek to the demuxer.
bool realMediaHasIndex(const std::vector<uint8_t>& head);

}  // namespace wavelon
