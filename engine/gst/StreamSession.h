#pragma once

#include "engine/PlaybackEngine.h"
#include "engine/gst/RawStationName.h"
#include "engine/gst/StreamAnswer.h"

#include <gst/gst.h>

#include <QTimer>

#include <chrono>
#include <cstdint>
#include <string>

namespace wavelon {

class Playbin;

// How a stream is tried again and waited for.
struct StreamTimings {
    int retries = 3;
    std::chrono::milliseconds retryDelay{2000};
    // played this long since it came back, a drop counts as a new one
    std::chrono::milliseconds steady{10000};
    // the server's time to let the stream play
    std::chrono::milliseconds answer{15000};
};

// An http or https stream's side of the engine: the station's name from the server's
// answer, the buffer it fills before it plays, the server's time to let it play, and the
// drops tried again. UI thread only.
class StreamSession {
public:
    // What the session asks of the engine.
    class Owner {
    public:
        virtual ~Owner() = default;
        // To NULL and a new generation; the source stays set.
        virtual void haltPipeline() = 0;
        // The server would not let it play: unavailable before it opened, a drop after.
        virtual void sourceFailed(PlaybackFailure cause, const std::string& reason) = 0;
        // Dropped and not back within the retries.
        virtual void streamLost(const std::string& reason) = 0;
        virtual void stationChanged() = 0;
        virtual bool holdsStill() const = 0;  // paused or stopped
    };

    StreamSession(Owner& owner, StreamTimings timings);

    // A new source: `url` on `playbin`, or no stream (an empty url).
    void begin(Playbin* playbin, const std::string& url);
    bool active() const { return active_; }
    // The source is closed: no attempt and no wait goes on.
    void end();
    // The pipeline was halted: nothing is buffered.
    void halted() { buffering_ = false; }

    bool reconnecting() const { return reconnecting_; }
    bool buffering() const { return buffering_; }
    // A live stream's end is a drop; a file served whole ends where its length says.
    bool endless() const { return endless_; }
    const std::string& station() const { return station_; }
    // Played in all, the connections before the last one included.
    int32_t positionMs() const;
    // The seconds the http source gives a server that stops answering.
    unsigned sourceTimeoutSeconds() const;

    // The pipeline plays (again): the clip opened, or it is back within the retries.
    void playing();
    // The stream dropped: it is tried again, or lost after the retries.
    void dropped(const std::string& reason);
    // A new attempt now (a resume after pause).
    void retry();
    // Pause while an attempt is waited for: the attempt is given up.
    void giveUpAttempt();
    void onBuffering(GstMessage* message);
    void onAnswer(const StreamAnswer& answer);
    // The stream named a source off the network (StreamGuard::kRefused): it fails as a
    // server that does not let it play, a drop once it had opened.
    void onRefused(GstMessage* message);

private:
    void askRawName();
    void takeRawName(const std::string& bytes);

    Owner& owner_;
    const StreamTimings timings_;
    Playbin* playbin_ = nullptr;
    std::string url_;
    bool active_ = false;
    bool endless_ = true;        // its server gave no length, so its end is a drop
    bool buffering_ = false;     // held in PAUSED until its buffer is full
    bool reconnecting_ = false;  // it dropped and waits for, or makes, its next attempt
    int dropsInRow_ = 0;
    int32_t positionBaseMs_ = 0;         // played before its last reconnection
    mutable int32_t runPositionMs_ = 0;  // played since then, as last seen
    std::string station_;
    std::string rawStation_;  // the name read from the server's own bytes; "" until then
    bool rawNameAsked_ = false;
    uint64_t sessions_ = 0;  // counts begins and ends: a name read before one is dropped
    QTimer retryTimer_;
    QTimer answerTimer_;      // the server's time to let the stream play
    RawStationName rawName_;  // last: its reader is given up before the timers go
};

}  // namespace wavelon
