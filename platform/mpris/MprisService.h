#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QObject>
#include <QVariantMap>

#include "platform/mpris/MediaPlayerControl.h"

namespace wavelon {

class MprisPlayerAdaptor;

// The player on the session bus as org.mpris.MediaPlayer2.wavelon, so the desktop's
// media keys and controls drive it, and a second start hands its files to it. Property changes are
// found by tick(), which the status timer calls; it sends PropertiesChanged for what differs since
// the last tick, and Seeked when the position jumps. Without a bus, or with the name taken, it does
// nothing at all.
class MprisService final : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kServiceName = "org.mpris.MediaPlayer2.wavelon";
    static constexpr const char* kObjectPath = "/org/mpris/MediaPlayer2";

    MprisService(MediaPlayerControl& control, QDBusConnection connection,
                 QObject* parent = nullptr);
    ~MprisService() override;

    bool isRegistered() const { return registered_; }

    void tick();

    // What the adaptor reads and runs; positions in microseconds.
    MediaPlayerControl& control() { return control_; }
    QString playbackStatus() const;
    QVariantMap metadata();
    bool canSeek();
    bool canPause() const;
    bool canPlay() const;
    // Seek: past the clip's end acts as next, before its start goes to the start.
    void seekBy(qlonglong offsetUs);
    // SetPosition: ignored for another track or a position outside the clip.
    void setPosition(const QDBusObjectPath& trackId, qlonglong positionUs);
    // OpenUri and the hand-over: opened from the event loop, after the reply has gone.
    void openSoon(std::vector<std::string> locations);

private:
    struct Snapshot {
        MediaPlaybackStatus status = MediaPlaybackStatus::Stopped;
        MediaTrack track;
        double volume = 0;
        bool hasEntries = false;
        // a clip that is active can be resumed even when the list was cleared under it
        bool canPlay = false;
        bool canPause = false;
        bool canSeek = false;
    };

    Snapshot snapshot();
    QVariantMap metadataOf(const MediaTrack& track) const;
    void sendPropertiesChanged(const Snapshot& now);
    void reportJump(const Snapshot& now, std::int64_t positionMs);
    void announceSeek(std::int64_t positionMs);
    void seekTo(std::int64_t positionMs);

    MediaPlayerControl& control_;
    QDBusConnection connection_;
    QObject* object_ = nullptr;
    MprisPlayerAdaptor* player_ = nullptr;
    bool registered_ = false;
    Snapshot last_;
    std::int64_t lastPositionMs_ = 0;
    QElapsedTimer sinceLastPosition_;
    QElapsedTimer sinceOwnSeek_;
};

// The object path that names a track on the bus.
QDBusObjectPath mprisTrackId(const MediaTrack& track);

}  // namespace wavelon
