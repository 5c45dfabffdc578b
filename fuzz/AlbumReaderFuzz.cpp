// libFuzzer target for the album reader. Besides crashes it checks three properties:
// reading in pieces gives what reading at once gives, every entry read is a valid album
// line, and a complete album written back reads as the same entries.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/AlbumFile.h"
#include "core/Playlist.h"

namespace {

class SilentBeeper final : public wavelon::Beeper {
public:
    void beep() override {}
};

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const wavelon::AlbumReadResult whole = wavelon::readAlbum(bytes);

    // piece sizes taken from the input itself, so splits land on every kind of byte
    wavelon::AlbumReader reader;
    std::size_t pos = 0;
    std::size_t step = 1;
    while (pos < bytes.size()) {
        step = static_cast<unsigned char>(bytes[pos]) % 7 + 1;
        const std::size_t take = std::min(step, bytes.size() - pos);
        reader.feed(bytes.substr(pos, take));
        pos += take;
    }
    const wavelon::AlbumReadResult pieces = reader.finish();
    check(pieces.failed == whole.failed);
    check(pieces.entries == whole.entries);
    check(whole.entries.size() <= static_cast<std::size_t>(wavelon::Playlist::kMaxEntries));

    SilentBeeper beeper;
    wavelon::Playlist list(beeper);
    list.replaceEntries(whole.entries);
    for (const wavelon::EntryPath& entry : whole.entries) {
        check(wavelon::isAlbumLine(entry.directory) && wavelon::isAlbumLine(entry.fileName));
    }
    const std::optional<std::string> written = wavelon::writeAlbum(list);
    check(written.has_value());
    const wavelon::AlbumReadResult again = wavelon::readAlbum(*written);
    check(!again.failed);
    check(again.entries == whole.entries);
    return 0;
}
