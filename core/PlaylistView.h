#pragma once

namespace wavelon {

// The two visible lists of the play list: the numbered list of the file registration
// window and the list of the play-list window. Each keeps a selection of its own.
enum class PlaylistView { ListInfo, list1 };

}  // namespace wavelon
