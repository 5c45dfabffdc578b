/*
 * Answers the desktop's questions about the player with fixed texts and the list of playable
 * types, and passes Raise and Quit to the player control. Raise runs inside the bus call, Quit
 * from the event loop.
 */
#include "platform/mpris/MprisRootAdaptor.h"

#include <QTimer>

#include "platform/mpris/MediaPlayerControl.h"
#include "platform/mpris/PlayableTypes.h"

namespace wavelon {

MprisRootAdaptor::MprisRootAdaptor(QObject* object, MediaPlayerControl& control)
    : QDBusAbstractAdaptor(object), control_(control) {}

QString MprisRootAdaptor::identity() const { return QStringLiteral("Wavelon"); }

QString MprisRootAdaptor::desktopEntry() const { return QStringLiteral("wavelon"); }

QStringList MprisRootAdaptor::supportedUriSchemes() const {
    return {QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https")};
}

QStringList MprisRootAdaptor::supportedMimeTypes() const { return playableMimeTypes(); }

void MprisRootAdaptor::Raise() { control_.raise(); }

// the exit sequence ends the process: let the reply go out first
void MprisRootAdaptor::Quit() {
    // With this as context, the queued call is dropped if the adaptor is destroyed before it runs.
    QTimer::singleShot(0, this, [this] { control_.quit(); });
}

}  // namespace wavelon
