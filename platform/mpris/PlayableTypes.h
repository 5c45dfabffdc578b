#pragma once

#include <QStringList>

namespace wavelon {

// The MIME types the player opens, as its desktop entry lists them: the formats it
// plays, the play lists it reads and its own album type.
QStringList playableMimeTypes();

// The album's own type, defined by the shared-mime-info file installed with the player.
inline constexpr char kAlbumMimeType[] = "application/x-wavelon-album";

}  // namespace wavelon
