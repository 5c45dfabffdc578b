#pragma once

#include "app/RecentPosition.h"
#include "engine/PlaybackEngine.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace wavelon {

class GstPlaybackEngine;

// The player's engine, made after the first window is painted: GStreamer's
// initialisation, registry and the media probe's type finders run on a thread of their
// own from the construction on, and the pipeline is made by prepare() or by the first
// call that needs it, whichever comes first. Until then it answers as a stopped engine
// with nothing loaded does.
// Positions asked within a few milliseconds of each other while playing share one
// query of the pipeline.
class DeferredEngine final : public PlaybackEngine, public VolumeControl {
public:
    DeferredEngine();
    ~DeferredEngine() override;

    DeferredEngine(const DeferredEngine&) = delete;
    DeferredEngine& operator=(const DeferredEngine&) = delete;

    // Makes the engine on the UI thread. False when GStreamer has no playbin; the
    // reason is in error(), and the engine stays stopped for good.
    bool prepare();
    bool prepared() const { return engine_ != nullptr; }
    const std::string& error() const { return error_; }
    // Called after each command and event that may move the position, change the state or
    // the clip's texts: what follows them from outside need not look more often.
    void setChangeListener(std::function<void()> changed) { changed_ = std::move(changed); }

    void setListener(PlaybackListener* listener) override;
    void setPath(const std::string& path) override;
    void stop() override;
    bool canStart() const override;
    void start() override;
    void pause() override;
    void setPathAfterClip(const std::string& path) override;
    int32_t positionMs() const override;
    PlayState playState() const override;
    int32_t lengthMs() const override;
    std::string clipTitle() const override;
    std::string clipAuthor() const override;
    std::string clipRights() const override;
    std::string stationName() const override;
    int32_t bitRate() const override;
    bool isStereo() const override;
    bool isMuted() const override;
    void setMuted(bool muted) override;
    void seekMs(int32_t timeMs) override;
    // Waits for GStreamer's initialisation, not for the pipeline.
    std::vector<std::string> decodedFormatPatterns() const override;

    double volume() const override;
    void setVolume(double volume) override;
    void addVolumeObserver(VolumeObserver* observer) override;
    void removeVolumeObserver(VolumeObserver* observer) override;

private:
    // Passes the engine's events on, and forgets the recent position at each change of
    // clip: a clip followed without a gap starts again from 0.
    class ClipChanges final : public PlaybackListener {
    public:
        explicit ClipChanges(DeferredEngine& owner) : owner_(owner) {}
        void clipOpened(const std::string& location, const std::string& title) override;
        void clipClosed() override;
        void clipFailed(const std::string& location, PlaybackFailure cause) override;
        void clipTextsChanged() override;
        void muteChanged(bool muted) override;
        void clipFollowed(const std::string& path) override;

    private:
        DeferredEngine& owner_;
    };

    void moved();

    // written by gstInit_, so made before it starts
    std::vector<std::string> decodedPatterns_;
    // joined by the first call that needs GStreamer
    mutable std::thread gstInit_;
    ClipChanges clipChanges_{*this};
    std::unique_ptr<GstPlaybackEngine> engine_;
    bool failed_ = false;
    std::string error_;
    // kept until the engine exists
    PlaybackListener* listener_ = nullptr;
    std::string path_;
    std::vector<VolumeObserver*> volumeObservers_;
    mutable RecentPosition recentPosition_;
    std::function<void()> changed_;
};

}  // namespace wavelon
