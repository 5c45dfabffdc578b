/*
 * Carries a stream from begin() through its server's answer, buffering and drops to its end or
 * loss. answerTimer_ limits the wait for playing(), and retryTimer_ spaces the attempts that
 * dropped() schedules and retry() makes. Failures and pipeline halts go out through owner_, whose
 * holdsStill() keeps a paused engine from being started here. sessions_ ties a name read in the
 * background to the stream that asked for it.
 */
#include "engine/gst/StreamSession.h"

#include "engine/gst/Playbin.h"

#include <algorithm>

namespace wavelon {
StreamSession::StreamSession(Owner& owner, StreamTimings timings)
    : owner_(owner), timings_(timings) {
    retryTimer_.setSingleShot(true);
    // Qt's default coarse timer may be 5% off, 100 ms on a delay of 2000.
    retryTimer_.setTimerType(Qt::PreciseTimer);
    retryTimer_.setInterval(timings_.retryDelay);
    QObject::connect(&retryTimer_, &QTimer::timeout, &retryTimer_, [this] { retry(); });
    answerTimer_.setSingleShot(true);
    answerTimer_.setTimerType(Qt::PreciseTimer);
    answerTimer_.setInterval(timings_.answer);
    QObject::connect(&answerTimer_, &QTimer::timeout, &answerTimer_, [this] {
        owner_.sourceFailed(PlaybackFailure::StreamUnavailable,
                            "no answer from " + url_ + " within " +
                                std::to_string(timings_.answer.count()) + " ms");
    });
}

void StreamSession::begin(Playbin* playbin, const std::string& url) {
    // Ending first stops the earlier stream's timers and outdates its name read, even when the new
    // url is empty.
    end();
    playbin_ = playbin;
    url_ = url;
    active_ = !url.empty();
    playbin_->keepToNetwork(active_);
    if (!active_) return;
    station_ = streamHostOf(url);
    rawStation_.clear();
    rawNameAsked_ = false;
    endless_ = true;
    dropsInRow_ = 0;
    positionBaseMs_ = 0;
    runPositionMs_ = 0;
    answerTimer_.start();
}

void StreamSession::end() {
    retryTimer_.stop();
    answerTimer_.stop();
    reconnecting_ = false;
    ++sessions_;
    rawName_.cancel();
}

int32_t StreamSession::positionMs() const {
    // While reconnecting the pipeline is not asked, so the value last stored stands.
    if (!reconnecting_) playbin_->positionMs(runPositionMs_);
    return positionBaseMs_ + runPositionMs_;
}

unsigned StreamSession::sourceTimeoutSeconds() const {
    // Rounds up to whole seconds, at least one: 15000 ms gives 15, 1500 gives 2, and 0 gives 1.
    return unsigned(std::max<int64_t>(1, (timings_.answer.count() + 999) / 1000));
}

void StreamSession::playing() {
    answerTimer_.stop();
    // back within the retries: the clip plays on, still the same one
    reconnecting_ = false;
}

void StreamSession::dropped(const std::string& reason) {
    // Must come before the halt: positionMs() also refreshes runPositionMs_, which the next line
    // reads.
    const int32_t before = positionMs();
    const int32_t played = runPositionMs_;
    positionBaseMs_ = before;  // the elapsed time counts on from here after a reconnection
    runPositionMs_ = 0;
    if (played >= timings_.steady.count()) dropsInRow_ = 0;
    // With 3 retries, three short-lived drops in a row are tried again and the fourth is lost. A
    // failed attempt counts as well, having played 0 ms.
    if (dropsInRow_ >= timings_.retries) {
        owner_.streamLost(reason);
        return;
    }
    ++dropsInRow_;
    owner_.haltPipeline();
    reconnecting_ = true;
    answerTimer_.stop();
    // When held still no attempt is scheduled; a later retry() makes it, as reconnecting_ stays
    // set.
    if (!owner_.holdsStill()) retryTimer_.start();
}

void StreamSession::retry() {
    if (!reconnecting_ || owner_.holdsStill()) return;
    answerTimer_.start();
    // A refused start goes back through dropped(), which uses up a retry and stops the answer
    // timer just started.
    if (!playbin_->setState(GST_STATE_PLAYING)) dropped("the pipeline refused to restart " + url_);
}

// reconnecting_ is left set, so that retry() still acts on resume.
void StreamSession::giveUpAttempt() {
    retryTimer_.stop();
    answerTimer_.stop();
    owner_.haltPipeline();
}

void StreamSession::onBuffering(GstMessage* message) {
    // the pipeline waits in PAUSED while the buffer fills, so the sound does not stutter;
    // all of it asynchronous, nothing here waits
    gint percent = 100;
    gst_message_parse_buffering(message, &percent);
    // The flag lets only the crossings act: 40, 70, 100 pauses at 40, does nothing at 70 and plays
    // at 100. It follows the buffer even when held still, but the pipeline's state is then left
    // alone.
    if (percent < 100 && !buffering_) {
        buffering_ = true;
        if (!owner_.holdsStill()) playbin_->setState(GST_STATE_PAUSED);
    } else if (percent >= 100 && buffering_) {
        buffering_ = false;
        if (!owner_.holdsStill()) playbin_->setState(GST_STATE_PLAYING);
    }
}

void StreamSession::onRefused(GstMessage* message) {
    // The string belongs to the message, so it is used before returning.
    const char* reference = gst_structure_get_string(gst_message_get_structure(message), "uri");
    owner_.sourceFailed(PlaybackFailure::StreamUnavailable,
                        url_ + " led off the network to " + (reference ? reference : "?"));
}

void StreamSession::onAnswer(const StreamAnswer& answer) {
    if (answer.status >= 400) {
        owner_.sourceFailed(PlaybackFailure::StreamUnavailable,
                            url_ + " answered " + std::to_string(answer.status));
        return;
    }
    if (!isSoundType(answer.contentType)) {
        owner_.sourceFailed(PlaybackFailure::StreamUnavailable,
                            url_ + " holds no sound but " + answer.contentType);
        return;
    }
    // a file served whole ends where its length says; a live stream never ends by itself
    endless_ = !answer.hasLength;
    // libsoup replaced the bytes of a name that is no UTF-8 (most often the Korean code
    // page): it is read again from the server's own bytes, once a source
    const bool replaced = answer.name.find("\xEF\xBF\xBD") != std::string::npos;
    if (replaced && !rawNameAsked_) askRawName();
    std::string station = answer.name.empty() ? streamHostOf(url_) : answer.name;
    // A reconnection brings the damaged name again, so the one read from raw bytes wins over it.
    if (!rawStation_.empty()) station = rawStation_;
    if (station != station_) {
        station_ = station;
        owner_.stationChanged();
    }
}

void StreamSession::askRawName() {
    rawNameAsked_ = true;
    const uint64_t session = sessions_;
    rawName_.read(url_, [this, session](const std::string& bytes) {
        // Queued to the timer's thread, with the bytes copied. The session is compared there, so a
        // begin or end made meanwhile discards the name.
        QMetaObject::invokeMethod(
            &retryTimer_,
            [this, session, bytes] {
                if (session == sessions_) takeRawName(bytes);
            },
            Qt::QueuedConnection);
    });
}

void StreamSession::takeRawName(const std::string& bytes) {
    if (bytes.empty()) return;  // the name libsoup gave stays
    // Stored even when it equals the shown name, since later answers look it up.
    rawStation_ = stationNameOf(bytes);
    if (rawStation_ != station_) {
        station_ = rawStation_;
        owner_.stationChanged();
    }
}

}  // namespace wavelon
