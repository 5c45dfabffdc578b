#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wavelon::testing {

// A fresh folder below the system's temporary folder, open to every user (so a test
// that leaves root can still reach it), removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    std::string path(const std::string& name) const;
    // Creates `name` holding `bytes` with permissions `mode`.
    std::string file(const std::string& name, const std::string& bytes, unsigned mode = 0644) const;
    // The names in the folder, sorted.
    std::vector<std::string> names() const;

    const std::filesystem::path root;
};

std::string contents(const std::string& path);
unsigned permissions(const std::string& path);

}  // namespace wavelon::testing
