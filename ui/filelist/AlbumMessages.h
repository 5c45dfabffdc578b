#pragma once

#include "core/AlbumCommands.h"

#include <QString>

class QWidget;

namespace wavelon {

class MessageBox;

// What the user is told when an album could not be saved or is not an album; empty for
// an outcome that needs no word.
QString albumSaveMessage(AlbumSaveResult result);
QString albumOpenMessage(AlbumOpenResult result);

// Shows `text`, when there is one, as the player's error box over `owner`.
void reportAlbumProblem(MessageBox& messages, QWidget* owner, const QString& text);

}  // namespace wavelon
