#!/bin/bash
# The list commands in the real player: a double-click on an entry while another plays
# plays it at once; removing that playing entry lets it play on, the number keeps it
# until the next clip, and next then plays an entry still in the list.
set -u
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/media.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/accessibility.sh"

session_init
session_start_xvfb 800x600x24
session_start_pulse
session_start_accessibility
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/player.sh"

media="$SESSION_DIR/media"
mkdir -p "$media"
MEDIA_TITLE="tone one" media_tone "$media/one.wav" 30 440 || session_fail "no tone"
MEDIA_TITLE="tone two" media_tone "$media/two.wav" 30 550 || session_fail "no tone"
MEDIA_TITLE="tone three" media_tone "$media/three.wav" 30 660 || session_fail "no tone"
album="$SESSION_DIR/three.wvl"
printf '%s\r\n%s\r\n' "$media" one.wav "$media" two.wav "$media" three.wav >"$album"

player_start "$album"

# waits until the labels have shown TEXT; the log of what they showed goes to $1.log
labels_show() {
    local log="$SESSION_DIR/labels-$1.log"
    shift
    accessibility_wait_labels 15 "$@" 2>"$log" || {
        cat "$log" >&2
        import -window root "$SESSION_DIR/screen.png"
        SESSION_KEEP=1
        session_fail "the labels never showed: $*"
    }
}
# the tone heard now, in whole Hz
heard() {
    session_record_start "$SESSION_DIR/$1.wav"
    sleep 1.5
    session_record_stop
    session_wav_is_audible "$SESSION_DIR/$1.wav" 0.05 || session_fail "$1: nothing heard"
    session_wav_frequency "$SESSION_DIR/$1.wav" | cut -d. -f1
}
expect_tone() {  # name, Hz wanted
    local f
    f=$(heard "$1")
    ((f > $2 * 9 / 10 && f < $2 * 11 / 10)) || session_fail "$1: heard about $f Hz, not $2"
    session_log "$1: about $f Hz"
}

labels_show first "곡 명 - tone one"
expect_tone first 440

xdotool mousemove --window "$wid" 191 121 sleep 0.05 click 1  # ImgList2
session_wait_for 5 xdotool search --onlyvisible --name '^연주 목록 리스트$' ||
    session_fail "no play-list window"
playlist=$(xdotool search --onlyvisible --name '^연주 목록 리스트$' | head -n1)
# the third row of list1, while the first entry plays
xdotool mousemove --window "$playlist" 60 51 sleep 0.1 click --repeat 2 --delay 80 1
labels_show double-click "곡 명 - tone three"
labels_show double-click-number "3 /3"
expect_tone double-click 660

# a click on the playing row, so that the next start would begin at that row, past the
# list's end once the row is gone; Delete removes the playing entry
xdotool mousemove --window "$playlist" 60 51 sleep 0.1 click 1
xdotool windowfocus --sync "$playlist" key Delete
labels_show removed "3 /2"
expect_tone removed 660
session_log "the removed entry plays on, still numbered 3 of now 2"

xdotool mousemove --window "$wid" 114 122 sleep 0.05 click 1  # ImgN
labels_show next "곡 명 - tone one"
labels_show next-number "1 /2"
expect_tone next 440
session_log "next after the removal plays the first entry, numbered 1 of 2"
