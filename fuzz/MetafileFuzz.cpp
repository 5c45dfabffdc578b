// libFuzzer target for the metafile reader (.ram, .rmm). A path is offered to the file
// check only when it could name a file (no NUL), and what comes back is a stream URL or
// a path the check accepted.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/gst/Metafile.h"
#include "fuzz/FuzzCheck.h"
#include "text/PlainText.h"

using namespace wavelon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::set<std::string> accepted;
    // every other path offered is taken for an existing file
    const auto isPlayable = [&accepted](const std::string& path) {
        fuzz::check(path.find('\0') == std::string::npos);
        if (std::hash<std::string>()(path) % 2 != 0) return false;
        accepted.insert(path);
        return true;
    };
    const std::optional<std::string> entry = firstPlayableEntry(text, "/m", isPlayable);
    if (entry) fuzz::check(isStreamUrl(*entry) || accepted.count(*entry) == 1);
    return 0;
}
