/*
 * Declares the player interface that Qt exports from the class's meta-object: the properties,
 * public slots and signal appear on the bus under the names written here, so their spelling and
 * capitals are part of the protocol. The getters and slots pass through service_, and Seeked
 * travels the other way.
 */
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QVariantMap>

namespace wavelon {

class MprisService;

// org.mpris.MediaPlayer2.Player. Times on the bus are microseconds.
class MprisPlayerAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPause)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl)

public:
    // object becomes the parent and so deletes the adaptor; service is held by reference and must
    // outlive it.
    MprisPlayerAdaptor(QObject* object, MprisService& service);

    QString playbackStatus() const;
    // Rate, MinimumRate and MaximumRate all read this, so clients see a range from 1.0 to 1.0.
    double rate() const { return 1.0; }
    // only the normal rate is offered; a request for another one is ignored
    void setRate(double) {}
    QVariantMap metadata() const;
    double volume() const;
    void setVolume(double volume);
    qlonglong position() const;
    bool canGoNext() const;
    bool canGoPrevious() const;
    bool canPlay() const;
    bool canPause() const;
    bool canSeek() const;
    bool canControl() const { return true; }

public slots:
    void Play();
    void Pause();
    void PlayPause();
    void Stop();
    void Next();
    void Previous();
    // offset is relative to the present position and may be negative, while SetPosition takes an
    // absolute one.
    void Seek(qlonglong offset);
    void SetPosition(const QDBusObjectPath& trackId, qlonglong position);
    void OpenUri(const QString& uri);

signals:
    // Emitted by MprisService::announceSeek; Qt relays an adaptor's signals to the bus once its
    // object is registered.
    void Seeked(qlonglong position);

private:
    MprisService& service_;
};

}  // namespace wavelon
