#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EntryPath.h"

namespace wavelon {

class Playlist;

// An album file: two lines per entry, directory then file name, in play-list order;
// UTF-8 without byte-order mark; CR LF after every line; an empty list is an empty
// file. Readers accept CR, CR LF and LF as line ends, and a last line without one.

struct AlbumReadResult {
    // The complete pairs read before the end or the first error, in file order.
    std::vector<EntryPath> entries;
    // Reading ended at an error: an unpaired last line, a line longer than
    // kMaxLineBytes, a NUL byte, or more entries than a play list holds.
    bool failed = false;
};

// Reads an album from consecutive pieces of its bytes, so a file never needs to be in
// memory whole. Memory stays bounded: lines are capped and reading stops once the
// outcome is settled.
class AlbumReader {
public:
    // Longer lines cannot name a file on Linux (PATH_MAX); they end reading.
    static constexpr std::size_t kMaxLineBytes = 4096;

    // Takes the next bytes. Returns false once more input cannot change the outcome
    // (an error, or a full list followed by more text); further calls are ignored.
    bool feed(std::string_view bytes);
    // The end of the file: completes a last line without terminator, returns what was
    // read. Call once.
    AlbumReadResult finish();

private:
    void endLine();
    bool fail();

    std::vector<EntryPath> entries_;
    std::string line_;
    std::string directory_;
    bool haveDirectory_ = false;
    bool afterCarriageReturn_ = false;
    bool failed_ = false;
};

// Reads a whole album held in memory.
AlbumReadResult readAlbum(std::string_view bytes);

// True when the reader gives `text` back unchanged as one line.
bool isAlbumLine(std::string_view text);

// The album text of every entry of `playlist`; nullopt when an entry holds a text that
// cannot be stored as an album line (a line break or NUL in a name, or a name longer
// than kMaxLineBytes), because reading it back would give other entries.
std::optional<std::string> writeAlbum(const Playlist& playlist);

}  // namespace wavelon
