#pragma once

#include <QStringList>

namespace wavelon {

// The MIME types the player opens, as its desktop entry lists them (both are written
// from the table of file types): the formats it plays, the play lists it reads and its
// own album type.
QStringList playableMimeTypes();

}  // namespace wavelon
