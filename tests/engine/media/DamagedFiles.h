#pragma once

#include "TestMedia.h"

#include <string>
#include <vector>

namespace wavelon::testmedia {

struct DamagedFile {
    std::string name;  // a file name that says what is wrong, with the type's extension
    Bytes bytes;
};

// Files whose header or tags give sizes they cannot have, on which GStreamer's own
// elements abort, read past their buffer, spin, swell or wait for ever. `mp3` and `rm`
// are good files of those types to build on (writeTone's).
std::vector<DamagedFile> damagedFiles(const Bytes& mp3, const Bytes& rm);

}  // namespace wavelon::testmedia
