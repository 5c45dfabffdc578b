#pragma once

namespace wavelon {

// The desktop's volume control program, started from the command menu.
class VolumeMixer {
public:
    virtual ~VolumeMixer() = default;

    // Starts the mixer and returns at once; every failure passes silently.
    virtual void open() = 0;
};

}  // namespace wavelon
