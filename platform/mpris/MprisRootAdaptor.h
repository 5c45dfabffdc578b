/*
 * Declares the interface by which a desktop identifies the player, shows its window and ends it.
 * Qt exports the properties and public slots under the names written here, so renaming one changes
 * the protocol.
 */
#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>

namespace wavelon {

class MediaPlayerControl;

// org.mpris.MediaPlayer2: the player's identity, Raise and Quit.
class MprisRootAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)

public:
    // object owns the adaptor as its parent; control is only referenced and must outlive it.
    MprisRootAdaptor(QObject* object, MediaPlayerControl& control);

    bool canQuit() const { return true; }
    bool canRaise() const { return true; }
    // False tells clients not to look for the separate TrackList interface on this object.
    bool hasTrackList() const { return false; }
    QString identity() const;
    QString desktopEntry() const;
    // What OpenUri and the hand-over of a second start take.
    QStringList supportedUriSchemes() const;
    // Taken from playableMimeTypes(), so the types are kept in one place.
    QStringList supportedMimeTypes() const;

public slots:
    void Raise();
    void Quit();

private:
    MediaPlayerControl& control_;
};

}  // namespace wavelon
