#pragma once

#include "TestMedia.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace wavelon::testmedia {

// Builders of crafted bytes.
void put32(Bytes& out, uint32_t value, bool bigEndian);
Bytes text(const char* id);
Bytes cat(std::initializer_list<Bytes> parts);
// An APEv2 footer giving the tag's size, with the flag of a header before its items.
Bytes apeFooter(uint32_t size, bool header = false);

struct DamagedFile {
    std::string name;  // a file name that says what is wrong, with the type's extension
    Bytes bytes;
};

// Files whose header or tags give sizes they cannot have, on which GStreamer's own
// elements abort, read past their buffer, spin, swell or wait for ever. `mp3` and `rm`
// are good files of those types to build on (writeTone's).
std::vector<DamagedFile> damagedFiles(const Bytes& mp3, const Bytes& rm);

}  // namespace wavelon::testmedia
