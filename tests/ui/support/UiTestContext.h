#pragma once

// An AppContext for window tests: the scripted engine, a volume of its own, a real
// play list and recording services, so that nothing real is started or shown.

#include "core/Playlist.h"
#include "platform/storage/PosixFileStore.h"
#include "platform/system/MoShell.h"
#include "tests/support/CountedBeeps.h"
#include "tests/support/FakeVolume.h"
#include "tests/support/ScriptedEngine.h"
#include "tests/support/SystemDoubles.h"
#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"

namespace wavelon::testing {

struct UiTestContext {
    ScriptedEngine engine;
    FakeVolume volume;
    CountedBeeps beeper;
    Playlist playlist{beeper};
    RecordingMessageBox messages;
    RecordingProcessRunner runner;
    MoShell shell{runner, messages};
    RecordingPower power;
    RecordedMixer mixer;
    FixedClock clock;
    PosixFileStore files;
    WindowRegistry windows;
    AppContext context{windows, engine, volume, playlist,
                       AppServices{messages, shell, power, mixer, clock, beeper, files}};

    ~UiTestContext() { unloadWindows(); }

    // Deletes every window still there, before the parts they use.
    void unloadWindows() {
        // Calls unload for each id below Count, whether or not a window exists, and again if a
        // fixture has already unloaded them.
        for (int i = 0; i < static_cast<int>(WindowId::Count); ++i)
            windows.unload(static_cast<WindowId>(i));
    }
};

}  // namespace wavelon::testing
