// libFuzzer target for the M3U, M3U8 and PLS reader: the first byte picks the form.
// Every entry is a clean absolute path or a stream URL, and a path splits into a folder
// and a name that join back to it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/DropList.h"
#include "fuzz/FuzzCheck.h"
#include "text/LegacyCodePage.h"
#include "text/PlainText.h"

using namespace wavelon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    constexpr DropListKind kKinds[] = {DropListKind::M3u, DropListKind::M3u8, DropListKind::Pls,
                                       DropListKind::None};
    const DropListKind kind = kKinds[data[0] % 4];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const LegacyDecoder legacy = [](std::string_view text) { return cp949ToUtf8(text); };

    for (const std::string& entry : readDropList(kind, bytes, "/music/lists", legacy)) {
        if (isStreamUrl(entry)) continue;
        fuzz::check(fuzz::isCleanAbsolutePath(entry));
        const std::optional<EntryPath> split = entryPathOf(entry);
        fuzz::check(split.has_value() == (entry != "/"));
        if (split) {
            const std::string joined =
                (split->directory == "/" ? "" : split->directory) + "/" + split->fileName;
            fuzz::check(joined == entry);
        }
    }
    return 0;
}
