/*
 * Gives each test a uniquely named folder on disk and helpers to fill it, list it and read back
 * contents and modes. The constructor creates the folder, the const root path stays its only
 * state, and the destructor reopens whatever a test closed before deleting the tree.
 */
#include "tests/platform_storage/TempFolder.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace wavelon::testing {

namespace fs = std::filesystem;

namespace {

fs::path makeFolder() {
    // mkdtemp writes the unique name over the X's in place, so it needs a writable string. It
    // creates the folder for its owner alone, which is why the mode is widened afterwards.
    std::string pattern = (fs::temp_directory_path() / "wavelon-store-XXXXXX").string();
    const fs::path made = ::mkdtemp(pattern.data());
    ::chmod(made.c_str(), 0755);
    return made;
}

}  // namespace

TempFolder::TempFolder() : root(makeFolder()) {}

TempFolder::~TempFolder() {
    // folders a test closed must open again before their files can go
    ::chmod(root.c_str(), 0755);
    std::error_code ignored;
    // A folder is reopened when visited, before the iterator's next step descends into it. Links
    // are left out because chmod would follow them and change their target.
    for (const auto& entry : fs::recursive_directory_iterator(
             root, fs::directory_options::skip_permission_denied, ignored))
        if (!entry.is_symlink() && entry.is_directory()) ::chmod(entry.path().c_str(), 0755);
    fs::remove_all(root, ignored);
}

std::string TempFolder::path(const std::string& name) const { return (root / name).string(); }

std::string TempFolder::file(const std::string& name, const std::string& bytes,
                             unsigned mode) const {
    const std::string p = path(name);
    // The temporary stream closes at the end of this statement, so the bytes are written before
    // the mode can forbid it.
    std::ofstream(p, std::ios::binary) << bytes;
    ::chmod(p.c_str(), mode);
    return p;
}

std::vector<std::string> TempFolder::names() const {
    std::vector<std::string> list;
    for (const auto& entry : fs::directory_iterator(root))
        list.push_back(entry.path().filename().string());
    std::sort(list.begin(), list.end());
    return list;
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned permissions(const std::string& path) {
    struct stat info {};
    // The mask keeps the setuid, setgid and sticky bits besides the nine permission bits; 0 also
    // stands for a failed stat.
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0u;
}

}  // namespace wavelon::testing
