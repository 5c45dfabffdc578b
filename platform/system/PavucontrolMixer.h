#pragma once

#include "platform/system/VolumeMixer.h"

namespace wavelon {

class ProcessRunner;

// VolumeMixer that starts pavucontrol detached; it serves PulseAudio and PipeWire.
class PavucontrolMixer final : public VolumeMixer {
public:
    explicit PavucontrolMixer(ProcessRunner& runner);

    void open() override;

private:
    ProcessRunner& runner_;
};

}  // namespace wavelon
