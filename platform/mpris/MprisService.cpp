/*
 * Shows the player to the desktop over D-Bus and carries requests from there back to the
 * MediaPlayerControl. The constructor puts the adaptors on one object, registers it and then takes
 * the bus name. After that, tick() compares a fresh snapshot with the one kept from the previous
 * tick, signals the properties that differ and reports position jumps. Seeks that arrive through
 * seekBy() and setPosition() are checked against the current clip and meet in seekTo(), which also
 * announces them.
 */
#include "platform/mpris/MprisService.h"

#include <QDBusMessage>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <cstdlib>

#include "core/DropList.h"
#include "platform/mpris/HandOverAdaptor.h"
#include "platform/mpris/MprisPlayerAdaptor.h"
#include "platform/mpris/MprisRootAdaptor.h"
#include "text/PlainText.h"

namespace wavelon {

namespace {

constexpr const char* kPlayerInterface = "org.mpris.MediaPlayer2.Player";
// a position further than this from where playing would have taken it was moved
constexpr std::int64_t kJumpToleranceMs = 1500;
// the engine reaches a seek's target within this time; until then the position it
// reports is still the old one, which is no jump of its own
constexpr qint64 kSeekSettleMs = 500;

QString statusText(MediaPlaybackStatus status) {
    switch (status) {
        case MediaPlaybackStatus::Playing:
            return QStringLiteral("Playing");
        case MediaPlaybackStatus::Paused:
            return QStringLiteral("Paused");
        case MediaPlaybackStatus::Stopped:
            break;
    }
    return QStringLiteral("Stopped");
}

// A station's own address, without a user name or password, which the bus would hand to
// any program that asks; bytes past ASCII are percent-encoded as they stand.
QString streamUrl(const std::string& url) {
    QByteArray ascii;
    for (const char c : url) {
        // ASCII is copied unchanged, so escapes already in the address, such as "%20", are not
        // encoded twice; a byte like 0xC3 becomes "%C3".
        if (static_cast<unsigned char>(c) < 0x80)
            ascii.append(c);
        else
            ascii.append(QByteArray(1, c).toPercentEncoding());
    }
    return QString::fromLatin1(QUrl::fromEncoded(ascii).adjusted(QUrl::RemoveUserInfo).toEncoded());
}

// Paths are bytes: percent-encode them as they are, so a name in any encoding survives.
QString trackUrl(const std::string& path) {
    if (isStreamUrl(path)) return streamUrl(path);
    // "/" is left out of the encoding to keep the separators, while "#" becomes "%23" and cannot
    // be taken for the start of a fragment.
    const std::string clean = normalizedAbsolutePath(path);
    return QStringLiteral("file://") +
           QString::fromLatin1(QByteArray::fromStdString(clean).toPercentEncoding("/"));
}

}  // namespace

// The id follows the serial, not the path, so starting the same file again gives a new id and
// setPosition() can tell a request meant for the earlier start.
QDBusObjectPath mprisTrackId(const MediaTrack& track) {
    if (track.serial == 0)
        return QDBusObjectPath(QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
    return QDBusObjectPath(
        QStringLiteral("/org/mpris/MediaPlayer2/wavelon/track/%1").arg(track.serial));
}

MprisService::MprisService(MediaPlayerControl& control, QDBusConnection connection, QObject* parent)
    : QObject(parent), control_(control), connection_(std::move(connection)) {
    if (!connection_.isConnected()) return;
    // The adaptors are children of object_, which is how ExportAdaptors finds them and how they
    // are freed together with the service.
    object_ = new QObject(this);
    new MprisRootAdaptor(object_, control_);
    player_ = new MprisPlayerAdaptor(object_, *this);
    new HandOverAdaptor(object_, *this);
    if (!connection_.registerObject(QString::fromLatin1(kObjectPath), object_,
                                    QDBusConnection::ExportAdaptors))
        return;
    // The name is taken after the object is in place, so a client that sees the name appear can
    // call the object at once. If the name cannot be had, the object is withdrawn again.
    if (!connection_.registerService(QString::fromLatin1(kServiceName))) {
        connection_.unregisterObject(QString::fromLatin1(kObjectPath));
        return;
    }
    registered_ = true;
    // The starting point for the first tick(), which then signals only what has changed since
    // registration.
    last_ = snapshot();
    lastPositionMs_ = control_.positionMs();
    sinceLastPosition_.start();
}

MprisService::~MprisService() {
    if (!registered_) return;
    connection_.unregisterService(QString::fromLatin1(kServiceName));
    connection_.unregisterObject(QString::fromLatin1(kObjectPath));
}

MprisService::Snapshot MprisService::snapshot() {
    Snapshot now;
    now.status = control_.status();
    now.track = control_.track();
    now.volume = control_.volume();
    now.hasEntries = control_.hasEntries();
    now.canPause = now.status != MediaPlaybackStatus::Stopped;
    // A paused clip can be resumed even when the play list is empty, hence canPause as well as
    // hasEntries.
    now.canPlay = now.hasEntries || now.canPause;
    now.canSeek = now.canPause && now.track.lengthMs > 0;
    return now;
}

// These getters ask control_ rather than last_, so a property read between two ticks gets the
// present state.
QString MprisService::playbackStatus() const { return statusText(control_.status()); }

QVariantMap MprisService::metadata() { return metadataOf(control_.track()); }

bool MprisService::canPause() const { return control_.status() != MediaPlaybackStatus::Stopped; }

bool MprisService::canPlay() const { return control_.hasEntries() || canPause(); }

bool MprisService::canSeek() { return canPause() && control_.track().lengthMs > 0; }

QVariantMap MprisService::metadataOf(const MediaTrack& track) const {
    QVariantMap map;
    map.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(mprisTrackId(track)));
    if (track.serial == 0) return map;
    map.insert(QStringLiteral("xesam:title"), QString::fromStdString(track.title));
    if (!track.artist.empty())
        map.insert(QStringLiteral("xesam:artist"),
                   QStringList{QString::fromStdString(track.artist)});
    // Lengths are kept in milliseconds and sent in microseconds: 215000 becomes 215000000. An
    // unknown length of 0 is left out.
    if (track.lengthMs > 0)
        map.insert(QStringLiteral("mpris:length"), qlonglong(track.lengthMs) * 1000);
    if (!track.path.empty()) map.insert(QStringLiteral("xesam:url"), trackUrl(track.path));
    return map;
}

void MprisService::tick() {
    if (!registered_) return;
    const Snapshot now = snapshot();
    const std::int64_t positionMs = control_.positionMs();
    // Both calls compare with last_ and the previous position, so these are overwritten only
    // afterwards.
    sendPropertiesChanged(now);
    reportJump(now, positionMs);
    last_ = now;
    lastPositionMs_ = positionMs;
    sinceLastPosition_.restart();
}

void MprisService::sendPropertiesChanged(const Snapshot& now) {
    QVariantMap changed;
    if (now.status != last_.status)
        changed.insert(QStringLiteral("PlaybackStatus"), statusText(now.status));
    // Compares every field of the track, so a title or length that becomes known during play sends
    // the metadata again under the same id.
    if (!(now.track == last_.track))
        changed.insert(QStringLiteral("Metadata"), metadataOf(now.track));
    if (now.volume != last_.volume) changed.insert(QStringLiteral("Volume"), now.volume);
    if (now.hasEntries != last_.hasEntries) {
        changed.insert(QStringLiteral("CanGoNext"), now.hasEntries);
        changed.insert(QStringLiteral("CanGoPrevious"), now.hasEntries);
    }
    if (now.canPlay != last_.canPlay) changed.insert(QStringLiteral("CanPlay"), now.canPlay);
    if (now.canPause != last_.canPause) changed.insert(QStringLiteral("CanPause"), now.canPause);
    if (now.canSeek != last_.canSeek) changed.insert(QStringLiteral("CanSeek"), now.canSeek);
    if (changed.isEmpty()) return;
    // QtDBus does not send PropertiesChanged for adaptor properties by itself, so the signal is
    // built by hand.
    QDBusMessage signal = QDBusMessage::createSignal(
        QString::fromLatin1(kObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    // The empty list is for properties named without a value; here each changed one travels with
    // its new value.
    signal << QString::fromLatin1(kPlayerInterface) << changed << QStringList();
    connection_.send(signal);
}

// Position itself is never signalled; a move that playing does not explain is, so
// desktops keep their own clocks right after a seek on the progress bar.
void MprisService::reportJump(const Snapshot& now, std::int64_t positionMs) {
    // After a change of status or clip the last position gives no basis for an expected one.
    if (now.status == MediaPlaybackStatus::Stopped || now.status != last_.status ||
        now.track.serial != last_.track.serial)
        return;
    if (sinceOwnSeek_.isValid() && sinceOwnSeek_.elapsed() < kSeekSettleMs) return;
    // With 10000 ms at the last tick and 1000 ms gone by while playing, 11000 is expected: 12500
    // is still within the tolerance, 12501 is announced. While paused the expected position stays
    // at 10000.
    std::int64_t expected = lastPositionMs_;
    if (now.status == MediaPlaybackStatus::Playing) expected += sinceLastPosition_.elapsed();
    if (std::llabs(positionMs - expected) > kJumpToleranceMs) announceSeek(positionMs);
}

void MprisService::announceSeek(std::int64_t positionMs) {
    emit player_->Seeked(qlonglong(positionMs) * 1000);
}

void MprisService::seekTo(std::int64_t positionMs) {
    control_.seekMs(positionMs);
    // Starts the settling time in which reportJump() keeps quiet, since this seek is announced
    // right here with its target.
    sinceOwnSeek_.start();
    announceSeek(positionMs);
}

void MprisService::seekBy(qlonglong offsetUs) {
    const Snapshot now = snapshot();
    if (!now.canSeek) return;
    const std::int64_t targetMs = control_.positionMs() + offsetUs / 1000;
    // A step past the end goes to the next entry: at 175000 ms of 180000, an offset of 10000000 µs
    // gives 185000. Landing exactly on the end is still a seek.
    if (targetMs > now.track.lengthMs) {
        control_.next();
        return;
    }
    const std::int64_t clamped = targetMs < 0 ? 0 : targetMs;
    seekTo(clamped);
}

void MprisService::setPosition(const QDBusObjectPath& trackId, qlonglong positionUs) {
    const Snapshot now = snapshot();
    const std::int64_t targetMs = positionUs / 1000;
    // The sign is tested on the microseconds because -999 / 1000 is 0 and would pass as a valid
    // target. Requests out of range or for another track id are dropped, not clamped as in
    // seekBy().
    if (!now.canSeek || trackId != mprisTrackId(now.track) || positionUs < 0 ||
        targetMs > now.track.lengthMs)
        return;
    seekTo(targetMs);
}

}  // namespace wavelon

namespace wavelon {

void MprisService::openSoon(std::vector<std::string> locations) {
    // Opening waits for the event loop, so the caller returns first. The lambda owns the
    // locations, and with this as context it does not run once the service is destroyed.
    QTimer::singleShot(0, this,
                       [this, locations = std::move(locations)] { control_.open(locations); });
}

}  // namespace wavelon
