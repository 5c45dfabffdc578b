#pragma once

#include <string>
#include <string_view>

namespace wavelon {

// Header texts of old files carry no encoding: UTF-8 is kept, anything else is read as
// the Korean code page (CP949) the files of this player's users were written in, and
// as Latin-1 when even that fails, so no text is ever dropped.
std::string textFromLegacyBytes(std::string_view bytes);

}  // namespace wavelon
