#pragma once

// A PlaybackEngine for tests: it answers as the GStreamer engine does in each state,
// records every call in order, and raises its events only when the test says so. An
// event the real engine could not raise in the present state (an open nobody started,
// the end of a stopped clip, a failure after stop) is dropped, as the real engine
// drops what belongs to a stopped or replaced source.
// Plain C++, no Qt.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/PlaybackEngine.h"

namespace wavelon::testing {

class ScriptedEngine final : public PlaybackEngine {
public:
    // The calls so far, as "setPath:<path>", "stop", "start", "pause", "setMuted:1",
    // "seekMs:<ms>"; queries and the path after the clip are not recorded.
    std::vector<std::string> calls;

    // What the engine reports; tests may set them directly.
    std::string path;
    PlayState state = PlayState::Stopped;
    std::int32_t position = 0;  // reported while a clip is active
    std::int32_t length = 0;    // likewise
    std::string title;
    std::string author;
    std::string rights;
    std::string station;
    std::string missing;  // what the failed source lacked
    std::int32_t rate = 0;
    bool stereo = false;
    bool muted = false;
    std::vector<std::string> decodedPatterns;
    // When set, a start that is no resume raises clipOpened from inside the call, as
    // the contract allows an engine to.
    bool opensDuringStart = false;

    // The path the last start that was no resume began: what the events are about.
    std::string source;
    // clipOpened was raised for the source.
    bool opened = false;
    // The path set to follow the clip, forgotten at stop and start; "" for none.
    std::string following;
    PlaybackListener* listener = nullptr;

    void setListener(PlaybackListener* l) override { listener = l; }
    void setPath(const std::string& p) override;
    void stop() override;
    bool canStart() const override;
    void start() override;
    void pause() override;
    void setPathAfterClip(const std::string& p) override;
    std::int32_t positionMs() const override;
    PlayState playState() const override { return state; }
    std::int32_t lengthMs() const override;
    std::string clipTitle() const override { return title; }
    std::string clipAuthor() const override { return author; }
    std::string clipRights() const override { return rights; }
    std::string stationName() const override { return station; }
    std::string missingDecoder() const override { return missing; }
    std::int32_t bitRate() const override { return rate; }
    bool isStereo() const override { return stereo; }
    bool isMuted() const override { return muted; }
    void setMuted(bool m) override;
    void seekMs(std::int32_t ms) override;
    std::vector<std::string> decodedFormatPatterns() const override { return decodedPatterns; }

    // The source started last has opened and plays; nothing while it is not opening
    // (a source paused before it opened opens once resumed).
    void raiseClipOpened();
    // The open clip has played to its end; nothing unless a clip is open.
    void raiseClipClosed();
    // The source started last could not be played, or a stream that played was lost;
    // the engine stops. Nothing while stopped.
    void raiseClipFailed(PlaybackFailure cause = PlaybackFailure::Missing);
    // The open stream announced new texts (set the fields first).
    void raiseClipTextsChanged();
    // The open clip's stream is about to finish: the path the engine hands on to follow
    // it, "" for none.
    std::string raiseAboutToFinish() const;
    // The open clip has played to its end: the path set to follow it does (clipClosed,
    // clipFollowed; its clipOpened is the test's to raise), or, without one, the clip
    // closes alone.
    void raiseClipEndFollowed();
    // The mute state changed through the engine's own control.
    void raiseMuteChanged(bool m);

    // The paths handed to setPath, in order.
    std::vector<std::string> pathsSet() const;

private:
    bool clipOpen() const { return state == PlayState::Playing || state == PlayState::Paused; }
    void stopped();
};

}  // namespace wavelon::testing
