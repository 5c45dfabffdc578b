#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wavelon {

// Why a source could not be played.
enum class PlaybackFailure {
    Missing,            // no such file, or it cannot be read
    NotMedia,           // the file holds no sound the engine recognises
    Damaged,            // the file's header or tags give sizes it cannot have
    NoDecoder,          // a kind of media the engine has no decoder for
    NoOutput,           // no audio output to play to (no sound server or device)
    StreamUnavailable,  // a stream's server answered with an error or no sound, or not in time
    StreamLost,         // a stream that played dropped and could not be restored
};

// What the engine is doing.
enum class PlayState {
    Stopped,  // nothing active
    Opening,  // started, not yet playing
    Playing,
    Paused,
};

// Receives the engine's events. Always called on the UI thread, in the order the
// events happened, never from inside a streaming thread; an event may arrive during
// one of the engine's own calls or later.
class PlaybackListener {
public:
    virtual ~PlaybackListener() = default;

    // The source given to setPath has been opened after start and plays. Raised once
    // per start of a source, not again on resume after pause. The two texts (the
    // source's location and its title) are informative only.
    virtual void clipOpened(const std::string& location, const std::string& title) = 0;

    // The open clip has played to its end, or failed after it opened. stop() raises no
    // clipClosed, so stop and start replays the same clip.
    virtual void clipClosed() = 0;

    // The source started last could not be opened or decoded before it played, or
    // there is no audio output for it. Raised at most once per start, never during the
    // call to start itself, and instead of clipOpened; the engine is stopped by then
    // and takes another path at once. A stream (StreamLost), or a clip whose sound
    // stops for good, may fail after its clipOpened too: the clip is then over, and no
    // clipClosed comes for it.
    virtual void clipFailed(const std::string& location, PlaybackFailure cause) = 0;

    // The open clip's title, author, rights or station changed while it plays: a
    // stream announced its next song. Not raised for a file.
    virtual void clipTextsChanged() = 0;

    // The mute state changed, by setMuted or through the engine's own volume control.
    virtual void muteChanged(bool muted) = 0;

    // Raised right after the clipClosed of a clip that the engine followed with the
    // path from setPathAfterClip: that path is now the engine's, set and started, with
    // no gap where the two sources join seamlessly; its clipOpened or clipFailed follows.
    virtual void clipFollowed(const std::string& /*path*/) {}
};

// One clip at a time: decoding, output and volume are the engine's. Texts are UTF-8.
// A source that cannot be opened or decoded raises clipFailed; the engine then reports
// the stopped state and can be given another path at once. A clip that fails
// after clipOpened (a decoding error, its file going away) is closed: it raises
// clipClosed as if it had ended, so that whoever plays a list moves on.
class PlaybackEngine {
public:
    virtual ~PlaybackEngine() = default;

    // The listener outlives the engine's use of it; nullptr detaches.
    virtual void setListener(PlaybackListener* listener) = 0;

    // Remembers the path (directory + "/" + file name) that the next start plays.
    // Does not stop what plays now.
    virtual void setPath(const std::string& path) = 0;

    // Stops playback; clipTitle, clipAuthor and clipRights still give the stopped
    // clip's texts. Raises no event; events still pending for the stopped source (a
    // clipFailed too) are dropped.
    virtual void stop() = 0;

    // True when a path is set and nothing plays: stopped, or paused.
    virtual bool canStart() const = 0;

    // Starts the current path from its beginning, or resumes after pause. Without a
    // path it does nothing. Each start that is no resume ends in clipOpened or in
    // clipFailed, unless it is stopped or replaced first.
    virtual void start() = 0;

    // Halts at the current position; playState is Paused.
    virtual void pause() = 0;

    // The path to play straight after the clip started last, "" for none (the clip then
    // ends with clipClosed alone). Set it after start, and again whenever the answer
    // changes; stop, start and a followed clip forget it. Ignored while stopped.
    virtual void setPathAfterClip(const std::string& path) = 0;

    // Play position in ms; 0 while unknown or stopped.
    virtual int32_t positionMs() const = 0;

    virtual PlayState playState() const = 0;

    // Clip length in ms; 0 while unknown, and always for a stream.
    virtual int32_t lengthMs() const = 0;

    // The clip's title, artist and copyright tags; "" when the clip has none.
    virtual std::string clipTitle() const = 0;
    virtual std::string clipAuthor() const = 0;
    virtual std::string clipRights() const = 0;
    // The name a stream gives itself, else its server's address; "" for a file.
    virtual std::string stationName() const = 0;

    // What the source that failed last (clipFailed) lacked to be decoded, in the words of
    // the decoding library ("MPEG-4 AAC decoder"); "" when nothing was missing.
    virtual std::string missingDecoder() const { return {}; }

    // Bits per second from the stream's bit-rate tags, or from the format for PCM;
    // 0 while unknown.
    virtual int32_t bitRate() const = 0;

    // True for a clip decoded to two or more channels.
    virtual bool isStereo() const = 0;

    virtual bool isMuted() const = 0;
    // Mutes or unmutes; raises muteChanged when the state changes.
    virtual void setMuted(bool muted) = 0;

    // Moves the play position to timeMs (clamped to the clip), within 100 ms. Does
    // nothing while stopped or for a clip that cannot seek; before the clip is ready
    // the move waits for it.
    virtual void seekMs(int32_t timeMs) = 0;

    // File-name patterns ("*.flac") of the formats beyond the player's own types that
    // this machine decodes, for the file browsers; empty when it decodes none of them.
    virtual std::vector<std::string> decodedFormatPatterns() const = 0;
};

// Told of every change of the engine's volume, on the UI thread.
class VolumeObserver {
public:
    virtual ~VolumeObserver() = default;
    virtual void volumeChanged(double volume) = 0;
};

// The engine's own volume, for its slider and the desktop's media controls. The level
// is 0..1 on a perceptual scale (0.5 sounds about half as loud as 1); it starts at 1.
class VolumeControl {
public:
    virtual ~VolumeControl() = default;

    virtual double volume() const = 0;

    // Clamps to 0..1; observers hear of a change, and a muted engine unmutes (raising
    // muteChanged), since moving the volume means the user wants to hear it.
    virtual void setVolume(double volume) = 0;

    // The observer stays registered until removed; remove it before it dies.
    virtual void addVolumeObserver(VolumeObserver* observer) = 0;
    virtual void removeVolumeObserver(VolumeObserver* observer) = 0;
};

}  // namespace wavelon
