#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wavelon {

// How long a text from outside (a tag, a station's name, a list's entry) may be where the
// player keeps, shows or passes it on. A file may hold megabytes in a title; kept whole
// it would swell every label, list and message it reaches.

// Longest path or URL an entry holds, in bytes: the system's bound on a path (PATH_MAX)
// and far beyond any station's address. A longer one is refused, never cut: a cut path
// names another file.
inline constexpr std::size_t kMaxLocationBytes = 4096;

inline bool fitsLocation(std::string_view location) { return location.size() <= kMaxLocationBytes; }

// Longest text shown of a title, author, rights notice, station or entry: a long title
// of any script fits with room to spare, and the scrolling line stays a few pages long.
inline constexpr std::size_t kMaxShownCodePoints = 1024;

// Longest text tag the sound server is given: it names the stream after the title and
// artist, and drops a client whose message passes 64 KiB.
inline constexpr std::size_t kMaxStreamNameBytes = 255;

// `bytes` (UTF-8, or else the Korean code page, as shownAsUtf8 reads them) for showing:
// line breaks and tabs as one blank, other control characters (C0, DEL, C1) removed,
// bytes that are no UTF-8 as U+FFFD, and a text past maxCodePoints code points or
// maxBytes bytes cut on a whole code point, its last one then "…". The result is
// well-formed UTF-8 within both bounds (for bounds of at least one code point and
// three bytes).
std::string shownText(std::string_view bytes, std::size_t maxCodePoints = kMaxShownCodePoints,
                      std::size_t maxBytes = std::string::npos);

}  // namespace wavelon
