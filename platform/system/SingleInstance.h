#pragma once

#include <QLockFile>
#include <QString>

namespace wavelon {

// Refuses a second running player: a lock file in the user's runtime directory, held
// for the life of this object. A lock whose owner has died (a crashed run) is taken
// over; a lock held by a live player is never stolen, however old it is.
class SingleInstance {
public:
    // lockFilePath defaults to defaultLockPath().
    explicit SingleInstance(const QString& lockFilePath = defaultLockPath());

    // True when this process now holds the lock (or already held it); false when
    // another live process holds it or the lock cannot be created.
    bool acquire();

    // After a failed acquire: true when a live process holds the lock, false when the
    // lock file could not be made at all (no runtime directory, no permission).
    bool heldByAnother() const;

    // "wavelon.lock" in $XDG_RUNTIME_DIR (Qt's fallback runtime directory when unset).
    static QString defaultLockPath();

private:
    QLockFile lock_;
};

}  // namespace wavelon
