/*
 * Plays nothing: calls from the core and raise methods called by the test move one state between
 * Stopped, Opening, Playing and Paused. A fresh start copies path to source, and events name
 * source, so a path set later does not change what they are about. The state is updated before the
 * listener is told, so a listener that calls back sees the new state.
 */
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
    return !path.empty() && (state == PlayState::Stopped || state == PlayState::Paused);
}

void ScriptedEngine::start() {
    calls.push_back("start");
    // Even a resume, or a start without a path, forgets the path that was to follow.
    following.clear();
    if (path.empty()) return;
    // A resume needs the same path; any other begins anew. A source paused before it opened
    // returns to Opening, not Playing.
    if (state == PlayState::Paused && path == source) {
        state = opened ? PlayState::Playing : PlayState::Opening;
        return;
    }
    source = path;
    opened = false;
    state = PlayState::Opening;
    // Comes last because raiseClipOpened ignores any state but Opening.
    if (opensDuringStart) raiseClipOpened();
}

void ScriptedEngine::pause() {
    calls.push_back("pause");
    if (state != PlayState::Stopped) state = PlayState::Paused;
}

void ScriptedEngine::setPathAfterClip(const std::string& p) {
    if (state != PlayState::Stopped) following = p;
}

std::int32_t ScriptedEngine::positionMs() const {
    return state == PlayState::Stopped ? 0 : position;
}

std::int32_t ScriptedEngine::lengthMs() const { return state == PlayState::Stopped ? 0 : length; }

void ScriptedEngine::setMuted(bool m) {
    calls.push_back(std::string("setMuted:") + (m ? "1" : "0"));
    // The call is recorded above even without a change, but the listener hears of changes only.
    if (m == muted) return;
    muted = m;
    if (listener != nullptr) listener->muteChanged(m);
}

void ScriptedEngine::seekMs(std::int32_t ms) {
    calls.push_back("seekMs:" + std::to_string(ms));
    if (state == PlayState::Stopped) return;
    // A length of 0 sets no upper limit. With length 1000, 5000 becomes 1000 and -5 becomes 0.
    position = std::clamp(ms, 0, length > 0 ? length : std::numeric_limits<std::int32_t>::max());
}

void ScriptedEngine::raiseClipOpened() {
    if (state != PlayState::Opening) return;
    opened = true;
    state = PlayState::Playing;
    if (listener != nullptr) listener->clipOpened(source, title);
}

void ScriptedEngine::raiseClipClosed() {
    if (!clipOpen()) return;
    stopped();
    if (listener != nullptr) listener->clipClosed();
}

void ScriptedEngine::raiseClipFailed(PlaybackFailure cause) {
    if (state == PlayState::Stopped) return;
    stopped();
    if (listener != nullptr) listener->clipFailed(source, cause);
}

void ScriptedEngine::raiseClipTextsChanged() {
    if (clipOpen() && listener != nullptr) listener->clipTextsChanged();
}

std::string ScriptedEngine::raiseAboutToFinish() const {
    return clipOpen() ? following : std::string();
}

void ScriptedEngine::raiseClipEndFollowed() {
    if (!clipOpen()) return;
    // Taken out, so the same path cannot follow a second time.
    const std::string next = std::exchange(following, {});
    if (next.empty()) {
        raiseClipClosed();
        return;
    }
    // path moves along with source, so a later pause and start resumes this clip.
    path = source = next;
    opened = false;
    state = PlayState::Opening;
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
        // Searching back from position 0 matches a prefix only; 8 is the length of "setPath:".
        if (call.rfind("setPath:", 0) == 0) paths.push_back(call.substr(8));
    }
    return paths;
}

void ScriptedEngine::stopped() {
    state = PlayState::Stopped;
    opened = false;
    following.clear();
}

}  // namespace wavelon::testing
