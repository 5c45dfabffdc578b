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
// length of the URL scheme and its ':' that text starts with ("http:" -> 5), 0 for none;
// one letter before ':' is a drive letter, not a scheme
std::size_t urlSchemeLength(std::string_view text);
// true for an http or https URL with a host part, written without blanks or control
// bytes (which no URL holds, and which could split the request it is sent in)
bool isStreamUrl(std::string_view text);

}  // namespace wavelon
