/*
 * Forwards the bus's player properties and methods, keeping no state of its own. Plain transport
 * commands go straight to the player control, while seeking, opening and the metadata go through
 * MprisService, which checks limits, converts units or defers the work.
 */
#include "platform/mpris/MprisPlayerAdaptor.h"

#include "platform/mpris/MprisService.h"

namespace wavelon {

MprisPlayerAdaptor::MprisPlayerAdaptor(QObject* object, MprisService& service)
    : QDBusAbstractAdaptor(object), service_(service) {}

QString MprisPlayerAdaptor::playbackStatus() const { return service_.playbackStatus(); }

// Const for this adaptor alone: the service asks track(), which may renew the serial.
QVariantMap MprisPlayerAdaptor::metadata() const { return service_.metadata(); }

double MprisPlayerAdaptor::volume() const { return service_.control().volume(); }

void MprisPlayerAdaptor::setVolume(double volume) { service_.control().setVolume(volume); }

qlonglong MprisPlayerAdaptor::position() const {
    // Widened to 64 bits before the multiplication; 1500 ms is reported as 1500000.
    return qlonglong(service_.control().positionMs()) * 1000;
}

// Next and previous give the same answer, whatever the place in the list: one entry is enough for
// both.
bool MprisPlayerAdaptor::canGoNext() const { return service_.control().hasEntries(); }

bool MprisPlayerAdaptor::canGoPrevious() const { return service_.control().hasEntries(); }

bool MprisPlayerAdaptor::canPlay() const { return service_.canPlay(); }

bool MprisPlayerAdaptor::canPause() const { return service_.canPause(); }

bool MprisPlayerAdaptor::canSeek() const { return service_.canSeek(); }

void MprisPlayerAdaptor::Play() { service_.control().play(); }

void MprisPlayerAdaptor::Pause() { service_.control().pause(); }

void MprisPlayerAdaptor::PlayPause() {
    // Stopped takes the same branch as Paused, so the toggle also starts a stopped player.
    if (service_.control().status() == MediaPlaybackStatus::Playing)
        service_.control().pause();
    else
        service_.control().play();
}

void MprisPlayerAdaptor::Stop() { service_.control().stop(); }

void MprisPlayerAdaptor::Next() { service_.control().next(); }

void MprisPlayerAdaptor::Previous() { service_.control().previous(); }

void MprisPlayerAdaptor::Seek(qlonglong offset) { service_.seekBy(offset); }

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& trackId, qlonglong position) {
    service_.setPosition(trackId, position);
}

void MprisPlayerAdaptor::OpenUri(const QString& uri) { service_.openSoon({uri.toStdString()}); }

}  // namespace wavelon
