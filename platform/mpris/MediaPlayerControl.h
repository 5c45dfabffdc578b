#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wavelon {

enum class MediaPlaybackStatus { Stopped, Playing, Paused };

// What the desktop's media controls show of the clip in the engine.
struct MediaTrack {
    // Renewed at every start of a clip; 0 while nothing has been started.
    std::uint64_t serial = 0;
    std::string title;   // the clip's title, else the entry's display text
    std::string artist;  // "" when the clip names none
    std::int64_t lengthMs = 0;
    std::string path;  // the entry's full path: a file's, or a stream's URL

    bool operator==(const MediaTrack&) const = default;
};

// The player as the media-control service reaches it: the transport commands the
// main window's images run, and the state they show. All calls on the UI thread.
class MediaPlayerControl {
public:
    virtual ~MediaPlayerControl() = default;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void next() = 0;
    virtual void previous() = 0;
    // Moves the play position of the active clip; the caller keeps it within the clip.
    virtual void seekMs(std::int64_t positionMs) = 0;
    // Runs the exit sequence.
    virtual void quit() = 0;
    // Brings the main window to the front.
    virtual void raise() = 0;
    // Opens "file://" URIs and absolute paths as the command line does: albums replace
    // the list, the rest is appended and its first entry plays. What cannot be opened
    // is passed over.
    virtual void open(const std::vector<std::string>& locations) = 0;

    virtual MediaPlaybackStatus status() const = 0;
    // Non-const: it notices a new start and renews the serial.
    virtual MediaTrack track() = 0;
    virtual std::int64_t positionMs() const = 0;
    // True while the play list holds entries, so play, next and previous can start one.
    virtual bool hasEntries() const = 0;

    // 0..1, the engine's own volume.
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
};

}  // namespace wavelon
