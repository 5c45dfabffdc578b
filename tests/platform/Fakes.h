#pragma once

#include "platform/files/Volume.h"

#include <vector>

namespace wavelon::test {

// A volume list the test edits.
class FakeVolumeSource final : public VolumeSource {
public:
    std::vector<Volume> volumes() const override { return list; }

    std::vector<Volume> list;
};

}  // namespace wavelon::test
