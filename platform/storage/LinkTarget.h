#pragma once

#include <string>

namespace wavelon {

// A path split at its last slash: "a/b" gives "a" and "b", "b" gives "." and "b", "/b"
// gives "/" and "b".
struct PathParts {
    std::string folder;
    std::string name;
};
PathParts splitPath(const std::string& path);

// Follows `path` through symbolic links to what they finally name, which need not exist
// yet (a dangling link names the file it would create). Returns 0 and sets `target`, or
// an error number (ELOOP for a circle of links).
int followLinks(const std::string& path, std::string& target);

}  // namespace wavelon
