#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wavelon {

// True for a RealMedia file (".RMF" header chunk).
bool isRealMediaFile(const std::vector<uint8_t>& bytes);

// False when the RealMedia properties chunk in `head` says the file has no index. The
// demuxer cannot seek in such a file: it flushes and never resumes, so the clip would
// hang. True when the header is not found in `head`, leaving the seek to the demuxer.
bool realMediaHasIndex(const std::vector<uint8_t>& head);

// What makes a RealMedia file one that the demuxer must not see (it then waits for
// ever or allocates without end): a header chunk shorter than its own id and size or
// longer than the file of `fileSize` bytes, or no properties chunk of its full size
// before the data in `head`, the file's first bytes: any real file has it right after the
// file header. The data chunk may run past the end: a file cut short plays up to there.
std::optional<std::string> realMediaDamage(const std::vector<uint8_t>& head, uint64_t fileSize);

}  // namespace wavelon
