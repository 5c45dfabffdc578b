#include "platform/system/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace wavelon {

SingleInstance::SingleInstance(const QString& lockFilePath) : lock_(lockFilePath) {
    // staleness only by a dead owner: an age limit would let a second player take the
    // lock from a first one that has simply been running for a while
    lock_.setStaleLockTime(0);
}

bool SingleInstance::acquire() { return lock_.isLocked() || lock_.tryLock(0); }

bool SingleInstance::heldByAnother() const { return lock_.error() == QLockFile::LockFailedError; }

QString SingleInstance::defaultLockPath() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(runtime.isEmpty() ? QDir::tempPath() : runtime)
        .filePath(QStringLiteral("wavelon.lock"));
}

}  // namespace wavelon
