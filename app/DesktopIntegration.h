#pragma once

#include "app/LocationOpener.h"
#include "platform/desktop/DropTarget.h"
#include "platform/desktop/PathAdder.h"
#include "platform/mpris/MprisService.h"
#include "platform/mpris/SequencerMediaControl.h"

#include <QDBusConnection>

namespace wavelon {

class AppContext;

// What the player offers the desktop beyond its windows: drops of files, folders and
// play lists on the main and list windows, files opened from outside (the command
// line, a second start), and the media controls on `sessionBus`, whose changes the
// main window's status timer finds. Made after the windows are
// registered (it loads the main window); lives until the windows are unloaded.
class DesktopIntegration {
public:
    DesktopIntegration(AppContext& context, QDBusConnection sessionBus);

    const MprisService& mediaControls() const { return mpris_; }
    // Files, folders, albums and play lists from any source besides a drop (the command
    // line, the media controls, a second start): albums open, the rest goes through the
    // add queue like a drop.
    LocationOpener& opener() { return opener_; }

private:
    PathAdder pathAdder_;
    DropTarget dropTarget_;
    LocationOpener opener_;
    SequencerMediaControl media_;
    MprisService mpris_;
};

}  // namespace wavelon
