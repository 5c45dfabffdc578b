#include "tests/support/ScriptedEngine.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace wavelon::testing {

void ScriptedEngine::setPath(const std::string& p) {
    calls.push_back("setPath:" + p);
    path = p;
}

void ScriptedEngine::stop() {
    calls.push_back("stop");
    stopped();
}

bool ScriptedEngine::canStart() const {
    return !path.empty() && (state == kStopped || state == kPaused);
}

void ScriptedEngine::start() {
    calls.push_back("start");
    following.clear();
    if (path.empty()) return;
    if (state == kPaused && path == source) {
        state = opened ? kPlaying : kOpening;
        return;
    }
    source = path;
    opened = false;
    state = kOpening;
    if (opensDuringStart) raiseClipOpened();
}

void ScriptedEngine::pause() {
    calls.push_back("pause");
    if (state != kStopped) state = kPaused;
}

void ScriptedEngine::dropPathAfterClip() {
    calls.push_back("dropPathAfterClip");
    following.clear();
}

std::int32_t ScriptedEngine::positionMs() const { return state == kStopped ? 0 : position; }

std::int32_t ScriptedEngine::lengthMs() const { return state == kStopped ? 0 : length; }

void ScriptedEngine::setMuted(bool m) {
    calls.push_back(std::string("setMuted:") + (m ? "1" : "0"));
    if (m == muted) return;
    muted = m;
    if (listener != nullptr) listener->muteChanged(m);
}

void ScriptedEngine::seekMs(std::int32_t ms) {
    calls.push_back("seekMs:" + std::to_string(ms));
    if (state == kStopped) return;
    position = std::clamp(ms, 0, length > 0 ? length : std::numeric_limits<std::int32_t>::max());
}

void ScriptedEngine::raiseClipOpened() {
    if (state != kOpening) return;
    opened = true;
    state = kPlaying;
    if (listener != nullptr) listener->clipOpened(source, title);
}

void ScriptedEngine::raiseClipClosed() {
    if (!clipOpen()) return;
    stopped();
    if (listener != nullptr) listener->clipClosed();
}

void ScriptedEngine::raiseClipFailed(PlaybackFailure cause) {
    if (state == kStopped) return;
    stopped();
    if (listener != nullptr) listener->clipFailed(source, cause);
}

void ScriptedEngine::raiseClipTextsChanged() {
    if (clipOpen() && listener != nullptr) listener->clipTextsChanged();
}

std::string ScriptedEngine::raiseAboutToFinish() {
    following = clipOpen() && listener != nullptr ? listener->pathAfterClip() : std::string();
    return following;
}

void ScriptedEngine::raiseClipEndFollowed() {
    if (!clipOpen()) return;
    const std::string next = std::exchange(following, {});
    if (next.empty()) {
        raiseClipClosed();
        return;
    }
    path = source = next;
    opened = false;
    state = kOpening;
    if (listener != nullptr) {
        listener->clipClosed();
        listener->clipFollowed(next);
    }
}

void ScriptedEngine::raiseMuteChanged(bool m) {
    if (m == muted) return;
    muted = m;
    if (listener != nullptr) listener->muteChanged(m);
}

std::vector<std::string> ScriptedEngine::pathsSet() const {
    std::vector<std::string> paths;
    for (const std::string& call : calls) {
        if (call.rfind("setPath:", 0) == 0) paths.push_back(call.substr(8));
    }
    return paths;
}

void ScriptedEngine::stopped() {
    state = kStopped;
    opened = false;
    following.clear();
}

}  // namespace wavelon::testing
