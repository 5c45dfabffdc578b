#pragma once

// Whole files written and read back in the trees the removal tests build.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace wavelon {

// Makes the folders on the way.
inline void writeFile(const std::filesystem::path& path, const std::string& text = "x") {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace wavelon
