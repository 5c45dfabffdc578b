#pragma once

#include "core/PlaylistView.h"

namespace wavelon {

// The platform's default beep, sounded by a remove without selection and by clearAll.
class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// Receives the Click and DblClick of the two visible lists; the sequencer implements it.
class PlaylistClickHandler {
public:
    virtual ~PlaylistClickHandler() = default;

    // A row of `view` became selected: by the user (mouse or keyboard) or through
    // selectEntry. `index` is a valid row.
    virtual void listClicked(PlaylistView view, int index) = 0;

    // A row of `view` was double-clicked; its Click has already been delivered.
    virtual void listDoubleClicked(PlaylistView view) = 0;
};

}  // namespace wavelon
