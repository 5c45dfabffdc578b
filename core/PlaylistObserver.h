#pragma once

#include "core/PlaylistView.h"

namespace wavelon {

// What a visible list needs to stay a faithful view of the play list. Every call comes
// after the model has changed, so the view can read the model's current state.
class PlaylistObserver {
public:
    virtual ~PlaylistObserver() = default;

    // One entry was appended as row `index` (always the last row); show its
    // displayText at once, so a long add shows the list growing.
    virtual void entryAppended(int index) = 0;

    // Row `index` was removed; later rows moved up by one. Selections that this
    // affected are reported by selectionChanged right after.
    virtual void entryRemoved(int index) = 0;

    // Every row was removed; both selections are gone.
    virtual void entriesCleared() = 0;

    // The whole content was replaced in one go (album loading): rebuild from the model
    // and repaint once. Both selections are gone.
    virtual void entriesReset() = 0;

    // The selection of `view` is now `index` (-1: none). Sent for selections made
    // through the model and for selections that a removal moved or dropped. This is
    // not the list's Click: it only tells the view what to show.
    virtual void selectionChanged(PlaylistView view, int index) = 0;
};

}  // namespace wavelon
