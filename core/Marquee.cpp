#include "core/Marquee.h"

#include <algorithm>

#include "core/DisplayTexts.h"
#include "core/MainDisplay.h"
#include "core/PlayerTimers.h"
#include "core/Playlist.h"
#include "engine/PlaybackEngine.h"
#include "text/TextCaps.h"
#include "text/Utf8.h"

namespace wavelon {
std::string rotateText(std::string& text) {
    if (!text.empty()) {
        // whole code points only, so a syllable never splits
        const std::size_t first = utf8SequenceLength(text, 0);
        std::rotate(text.begin(), text.begin() + std::ptrdiff_t(first), text.end());
    }
    return text;
}

// A stream's address as the user may see it: a password in it stays out of sight. A
// metafile that lists the stream is named by its file name.
std::string streamAddress(const std::string& url) {
    if (url.find("://") == std::string::npos) {
        return url.substr(url.find_last_of('/') + 1);
    }
    const std::size_t hostStart = url.find("://") + 3;
    const std::size_t hostEnd = std::min(url.find('/', hostStart), url.size());
    const std::size_t at = url.rfind('@', hostEnd - 1);
    if (at == std::string::npos || at < hostStart) return url;
    return url.substr(0, hostStart) + url.substr(at + 1);
}

std::string failureNotice(const std::string& location, PlaybackFailure cause,
                          const std::string& missingDecoder) {
    if (!missingDecoder.empty()) {
        // "cannot play" alone leaves the user to guess what to install
        return failureNotice(location, cause).append(" (").append(missingDecoder).append(")");
    }
    if (cause == PlaybackFailure::StreamUnavailable) {
        return shownText(streamAddress(location)).append(texts::kStreamUnavailable);
    }
    if (cause == PlaybackFailure::StreamLost) {
        return shownText(streamAddress(location)).append(texts::kStreamLost);
    }
    const std::string name = shownText(location.substr(location.find_last_of('/') + 1));
    std::string notice;
    if (cause == PlaybackFailure::NoOutput) {
        notice = texts::kNoSoundOutput;
    } else if (cause == PlaybackFailure::Damaged) {
        notice = texts::kDamaged;
    }
    return notice.append(name).append(texts::kCannotPlay);
}

Marquee::Marquee(const PlaybackEngine& engine, const Playlist& playlist, PlayerTimers& timers,
                 MainDisplay& display)
    : engine_(engine), playlist_(playlist), timers_(timers), display_(display) {}

// A file name or tag may be in the legacy code page: decoded here, once, the line
// rotates by whole characters; bytes rotated before decoding could split a CP949
// character whose two bytes and the next look like one UTF-8 sequence. Each part is a
// shown text, so the line stays a few thousand characters whatever the clip holds.
std::string Marquee::playingTitle() const {
    std::string title = engine_.clipTitle();
    if (title.empty()) {
        title = playlist_.displayText(currentNumber_ - 1);
    }
    return shownText(title);
}

std::string Marquee::fixedTitle() const {
    return notice_.empty() ? std::string(texts::kTitlePrefix) + playingTitle() : notice_;
}

std::string Marquee::infoLine() const {
    std::string line = std::string(texts::kTitlePrefix) + playingTitle();
    std::string author = shownText(engine_.clipAuthor());
    const std::string station = shownText(engine_.stationName());
    if (!station.empty()) {
        // a stream gives no rights and seldom an author: its station stands in their place
        if (!author.empty()) {
            line.append(texts::kAuthorOpen).append(author).append(texts::kAuthorClose);
        }
        return line.append(texts::kStationOpen).append(station).append(texts::kStationClose);
    }
    if (author.empty()) {
        author = texts::kNoInformation;
    }
    std::string rights = shownText(engine_.clipRights());
    if (rights.empty()) {
        rights = texts::kNoInformation;
    }
    line.append(texts::kAuthorOpen).append(author).append(texts::kAuthorClose);
    return line.append(texts::kRightsOpen).append(rights).append(texts::kRightsClose);
}

void Marquee::composeInfoLine() {
    notice_.clear();
    currentNumber_ = playlist_.selectedIndex(PlaylistView::ListInfo) + 1;
    marqueeText_ = infoLine();
    display_.setLblIndexCaption(rotateText(marqueeText_));
}

void Marquee::clipTextsChanged() {
    marqueeText_ = infoLine();
    // paused, the label keeps its pause text; the new line shows once the clip plays on
    if (engine_.playState() != PlayState::Playing) {
        return;
    }
    display_.setLblIndexCaption(timers_.isEnabled(PlayerTimer::Timer1) ? rotateText(marqueeText_)
                                                                       : fixedTitle());
}

void Marquee::showFailure(const std::string& location, PlaybackFailure cause) {
    notice_ = failureNotice(location, cause, shownText(engine_.missingDecoder()));
    marqueeText_ = notice_ + std::string(texts::kNoticeGap);
    display_.setLblIndexCaption(notice_);
    display_.setLblIndexToolTip(notice_);
}

void Marquee::tick() {
    display_.setLblIndexCaption(rotateText(marqueeText_));
    if (engine_.playState() == PlayState::Stopped) {
        display_.setWindowCaption(std::string(texts::kIdleCaption));
        return;
    }
    display_.setWindowCaption(rotateText(marqueeText_));
    display_.setLblIndexToolTip(rotateText(marqueeText_));
}

void Marquee::titleClicked() {
    if (timers_.isEnabled(PlayerTimer::Timer1)) {
        display_.setLblIndexCaption(fixedTitle());
        timers_.disable(PlayerTimer::Timer1);
    } else if (engine_.playState() != PlayState::Stopped) {
        timers_.enable(PlayerTimer::Timer1);
        display_.setLblIndexCaption(rotateText(marqueeText_));
    }
}

}  // namespace wavelon
