#pragma once

#include "core/PlaylistEvents.h"

#include <QApplication>

namespace wavelon {

// The platform's default beep.
class QtBeeper final : public Beeper {
public:
    void beep() override { QApplication::beep(); }
};

}  // namespace wavelon
