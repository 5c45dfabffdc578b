#pragma once

#include <string>
#include <string_view>

namespace wavelon {

// Small text steps of the list and metafile readers, on bytes: no locale, no encoding.

// text without leading and trailing ASCII white space
std::string_view trimmedAscii(std::string_view text);
// text with A-Z as a-z, other bytes unchanged
std::string asciiLowered(std::string_view text);
// "%hh" sequences as their bytes; a "%" without two hex digits stays as it is
std::string percentDecoded(std::string_view text);

}  // namespace wavelon
