#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wavelon {

// Text in the Korean legacy code page (CP949), which older files and names of this
// player's users are written in, as UTF-8; nullopt when the bytes are not valid CP949
// or the system has no converter for it.
std::optional<std::string> cp949ToUtf8(std::string_view bytes);

// Bytes that may be a name in that code page as UTF-8 for showing: UTF-8 stays, CP949 is
// converted, anything else comes back unchanged.
std::string shownAsUtf8(std::string_view bytes);

}  // namespace wavelon
