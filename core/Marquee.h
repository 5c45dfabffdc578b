#pragma once

#include <string>

#include "engine/PlaybackEngine.h"

namespace wavelon {

class MainDisplay;
class Playlist;
class PlayerTimers;

// top_scrol: moves the first character of `text` to its end, in place, and returns the
// new text. Characters are whole UTF-8 code points, so a Korean syllable moves as one
// (a byte that is not UTF-8 moves alone); an empty or one-character text stays as it is.
std::string rotateText(std::string& text);

// What the title label says of an entry that could not be played: its file name (the
// last part of `location`) and, when that is the reason, that there is no sound output;
// for a stream, its whole address (without a password) and whether it could not be
// reached or dropped; then what was missing to decode it, when the engine named it.
std::string failureNotice(const std::string& location, PlaybackFailure cause,
                          const std::string& missingDecoder = {});

// The scrolling info line of the playing clip in the title label LblIndex, the window
// caption and the label's tooltip, and the number of the entry that opened last.
class Marquee {
public:
    Marquee(const PlaybackEngine& engine, const Playlist& playlist, PlayerTimers& timers,
            MainDisplay& display);

    // On clipOpened, after the sequencer has marked the clip open: takes the entry
    // number from the selection of ListInfo, composes the info line from the clip's
    // title (or the entry's display text), author and rights, each read as UTF-8 or
    // else the Korean legacy code page, and shows it in LblIndex one character in.
    // Enables no timer.
    void composeInfoLine();

    // The open stream announced new texts: the info line is composed anew (the entry
    // number stays) and shown at once while the clip plays, scrolling or as the fixed
    // title, whichever the label shows.
    void clipTextsChanged();

    // The entry at `location` could not be played: LblIndex and its tooltip show its
    // failureNotice until the next composeInfoLine; ticks scroll it like an info line.
    // Enables no timer.
    void showFailure(const std::string& location, PlaybackFailure cause);

    // A tick of the marquee timer Timer1: LblIndex gets the line rotated by one; while
    // nothing plays the caption reads "Wavelon(6.2.2)", otherwise the caption and then
    // the tooltip get the line rotated by one more each.
    void tick();

    // Click on LblIndex: while Timer1 runs, shows the fixed title and stops Timer1;
    // otherwise, while a clip is active, restarts Timer1 and the scrolling; while
    // nothing is active, does nothing.
    void titleClicked();

    // 1-based number of the entry selected in ListInfo when the last clip opened; 0
    // before any clip opened or when nothing was selected then.
    int currentNumber() const { return currentNumber_; }
    const std::string& text() const { return marqueeText_; }

private:
    std::string playingTitle() const;
    std::string fixedTitle() const;
    // "곡 명 - " + title, then author and rights, or for a stream its station
    std::string infoLine() const;

    const PlaybackEngine& engine_;
    const Playlist& playlist_;
    PlayerTimers& timers_;
    MainDisplay& display_;
    std::string marqueeText_;
    std::string notice_;  // the failure shown instead of an info line; "" for none
    int currentNumber_ = 0;
};

}  // namespace wavelon
