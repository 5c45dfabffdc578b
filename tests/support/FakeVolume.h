#pragma once

// The engine's volume for tests: kept in a field, clamped, and told to its observers
// when it changes.

#include <algorithm>
#include <vector>

#include "engine/PlaybackEngine.h"

namespace wavelon::testing {

class FakeVolume final : public VolumeControl {
public:
    double level = 1.0;
    std::vector<VolumeObserver*> observers;
    double volume() const override { return level; }
    void setVolume(double v) override {
        v = std::clamp(v, 0.0, 1.0);
        if (v == level) return;
        level = v;
        for (VolumeObserver* o : std::vector(observers)) o->volumeChanged(v);
    }
    void addVolumeObserver(VolumeObserver* o) override { observers.push_back(o); }
    void removeVolumeObserver(VolumeObserver* o) override { std::erase(observers, o); }
};

}  // namespace wavelon::testing
