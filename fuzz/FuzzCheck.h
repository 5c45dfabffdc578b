#pragma once

// A property a fuzz target holds its reader to: a broken one stops the run like a crash,
// and the input is kept.

#include <cstdlib>
#include <string_view>

namespace wavelon::fuzz {

inline void check(bool condition) {
    if (!condition) std::abort();
}

// "/a/b": absolute, without ".", "..", an empty part or a NUL
inline bool isCleanAbsolutePath(std::string_view path) {
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string_view::npos)
        return false;
    if (path == "/") return true;
    if (path.back() == '/' || path.find("//") != std::string_view::npos) return false;
    for (std::string_view part : {"/./", "/../"}) {
        if (path.find(part) != std::string_view::npos) return false;
    }
    return !path.ends_with("/.") && !path.ends_with("/..");
}

}  // namespace wavelon::fuzz
