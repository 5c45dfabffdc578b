#pragma once

#include <QDBusConnection>
#include <QString>
#include <QStringList>

namespace wavelon {

// Hands "file://" URIs and URLs to the player that already runs on `bus`, through its
// Open method. A player that has only just started takes its bus name a moment after
// its lock, so the name is waited for up to waitMs. Returns "" once the player has
// taken them, else why they could not be handed over.
QString handOverToRunningPlayer(const QDBusConnection& bus, const QStringList& locations,
                                int waitMs);

}  // namespace wavelon
