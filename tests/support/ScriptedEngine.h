#pragma once

// A PlaybackEngine for tests: it keeps the state a real engine would report, records
// every call in order, and raises clipOpened, clipClosed and clipFailed only when the
// test says so.
// Plain C++, no Qt.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/PlaybackEngine.h"

namespace wavelon::testing {

class ScriptedEngine final : public PlaybackEngine {
public:
    // The calls so far, as "setPath:<path>", "stop", "start", "pause", "setMuted:1",
    // "seekMs:<ms>"; queries are not recorded.
    std::vector<std::string> calls;

    // What the engine reports; tests may set them directly.
    std::string path;
    PlayState state = PlayState::Stopped;
    std::int32_t position = 0;
    std::int32_t length = 0;
    std::string title;
    std::string author;
    std::string rights;
    std::string station;
    std::int32_t rate = 0;
    bool stereo = false;
    bool muted = false;
    std::vector<std::string> decodedPatterns;
    // When set, a start that is no resume raises clipOpened from inside the call, as
    // an engine may.
    bool opensDuringStart = false;

    void setListener(PlaybackListener* l) override { listener = l; }

    void setPath(const std::string& p) override {
        calls.push_back("setPath:" + p);
        path = p;
    }
    void stop() override {
        calls.push_back("stop");
        state = PlayState::Stopped;
        following.clear();
    }
    bool canStart() const override { return !path.empty() && state != PlayState::Playing; }
    void start() override {
        calls.push_back("start");
        following.clear();
        if (!path.empty()) {
            const bool resumes = state == PlayState::Paused;
            state = PlayState::Playing;
            if (opensDuringStart && !resumes) {
                raiseClipOpened();
            }
        }
    }
    void pause() override {
        calls.push_back("pause");
        if (state != PlayState::Stopped) {
            state = PlayState::Paused;
        }
    }
    void setPathAfterClip(const std::string& p) override {
        if (state != PlayState::Stopped) {
            following = p;
        }
    }
    std::int32_t positionMs() const override { return position; }
    PlayState playState() const override { return state; }
    std::int32_t lengthMs() const override { return length; }
    std::string clipTitle() const override { return title; }
    std::string clipAuthor() const override { return author; }
    std::string clipRights() const override { return rights; }
    std::string stationName() const override { return station; }
    std::int32_t bitRate() const override { return rate; }
    bool isStereo() const override { return stereo; }
    bool isMuted() const override { return muted; }
    void setMuted(bool m) override {
        calls.push_back(std::string("setMuted:") + (m ? "1" : "0"));
        if (m != muted) {
            muted = m;
            if (listener != nullptr) {
                listener->muteChanged(m);
            }
        }
    }
    void seekMs(std::int32_t ms) override { calls.push_back("seekMs:" + std::to_string(ms)); }
    std::vector<std::string> decodedFormatPatterns() const override { return decodedPatterns; }

    // The source set last has opened and plays.
    void raiseClipOpened() {
        state = PlayState::Playing;
        if (listener != nullptr) {
            listener->clipOpened(path, title);
        }
    }
    // The open clip has played to its end.
    void raiseClipClosed() {
        state = PlayState::Stopped;
        if (listener != nullptr) {
            listener->clipClosed();
        }
    }
    // The source set last could not be played; the engine stops.
    void raiseClipFailed(PlaybackFailure cause = PlaybackFailure::Missing) {
        state = PlayState::Stopped;
        if (listener != nullptr) {
            listener->clipFailed(path, cause);
        }
    }
    // The open stream announced new texts (set the fields first).
    void raiseClipTextsChanged() {
        if (listener != nullptr) {
            listener->clipTextsChanged();
        }
    }
    // The open clip's stream is about to finish: the path the engine hands on to follow it.
    std::string raiseAboutToFinish() const { return following; }
    // The open clip has played to its end: the path set to follow it does (clipClosed,
    // clipFollowed; its clipOpened is the test's to raise), or, without one, the clip
    // closes alone.
    void raiseClipEndFollowed() {
        const std::string next = following;
        following.clear();
        if (next.empty()) {
            raiseClipClosed();
            return;
        }
        path = next;
        state = PlayState::Opening;
        if (listener != nullptr) {
            listener->clipClosed();
            listener->clipFollowed(next);
        }
    }
    // The path set to follow the clip, forgotten at stop and start; "" for none.
    std::string following;

    // The mute state changed through the engine's own control.
    void raiseMuteChanged(bool m) {
        muted = m;
        if (listener != nullptr) {
            listener->muteChanged(m);
        }
    }

    // The paths handed to setPath, in order.
    std::vector<std::string> pathsSet() const {
        std::vector<std::string> paths;
        for (const std::string& call : calls) {
            if (call.rfind("setPath:", 0) == 0) {
                paths.push_back(call.substr(8));
            }
        }
        return paths;
    }

    PlaybackListener* listener = nullptr;
};

}  // namespace wavelon::testing
