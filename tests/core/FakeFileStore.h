#pragma once

// Files held in memory, read back in small pieces, with failures the test sets.

#include <algorithm>
#include <map>
#include <string>

#include "core/FileStore.h"

namespace wavelon::testing {

class FakeFileStore final : public FileStore {
public:
    std::map<std::string, std::string> files;
    // what the next replacements answer; the files stay as they are unless None
    FileError replaceError = FileError::None;
    // a file whose reading fails after its bytes were handed on
    std::string failsWhileRead;
    int replacements = 0;

    ReadEnd read(const std::string& path, const Sink& sink) override {
        const auto found = files.find(path);
        if (found == files.end()) {
            return ReadEnd::NotOpened;
        }
        const std::string_view bytes = found->second;
        // small pieces, so that lines and CR LF pairs fall across them
        for (std::size_t at = 0; at < bytes.size(); at += 3) {
            if (!sink(bytes.substr(at, std::min<std::size_t>(3, bytes.size() - at)))) {
                return ReadEnd::Done;
            }
        }
        return path == failsWhileRead ? ReadEnd::Failed : ReadEnd::Done;
    }

    FileError replace(const std::string& path, std::string_view bytes) override {
        ++replacements;
        if (replaceError == FileError::None) {
            files[path] = bytes;
        }
        return replaceError;
    }
};

}  // namespace wavelon::testing
