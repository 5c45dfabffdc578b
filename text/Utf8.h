#pragma once

#include <cstddef>
#include <string_view>

namespace wavelon {

// Length in bytes of the UTF-8 sequence that starts at text[pos] (pos < text.size()).
// A byte that does not start a complete, well-formed sequence counts as one unit of its
// own, so arbitrary bytes (Linux file names need not be UTF-8) are never split unevenly
// and never read past the end.
std::size_t utf8SequenceLength(std::string_view text, std::size_t pos);

// Whether every byte of text belongs to a well-formed UTF-8 sequence.
bool isValidUtf8(std::string_view text);

}  // namespace wavelon
