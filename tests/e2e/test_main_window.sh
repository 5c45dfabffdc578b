#!/bin/bash
# The real player under a private X server and sound server: the main window's size
# and caption, a tooltip before the first click, the second-instance message, an album
# opened through the real dialog playing audibly with a scrolling caption, Stop, Next,
# and the exit image.
set -u
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/media.sh"

session_init
session_start_xvfb 800x600x24
session_start_pulse
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/player.sh"

window_name() { xdotool getwindowname "$1" 2>/dev/null; }
# click at (x, y) of window $1, in its own pixels

album="$SESSION_DIR/test.wvl"
player_two_tone_album "$album"

player_start
geometry=$(xwininfo -id "$wid" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[[ "$geometry" == "237x156" ]] || session_fail "main window is $geometry"
[[ "$(window_name "$wid")" == "Wavelon" ]] || session_fail "caption is '$(window_name "$wid")'"
session_log "main window $wid, $geometry, caption Wavelon"

# no click yet, so the window is not active: its tooltips show all the same
tooltip_shown() { xdotool search --onlyvisible --class wavelon 2>/dev/null | grep -qvx "$wid"; }
tooltip_gone() { ! tooltip_shown; }
xdotool mousemove --window "$wid" 66 122 sleep 0.1 mousemove --window "$wid" 67 122
session_wait_for 5 tooltip_shown || session_fail "no tooltip over ImgPlay of the inactive window"
xdotool mousemove 700 500
session_wait_for 5 tooltip_gone || session_fail "the tooltip stayed after the cursor left"
session_log "the inactive window shows ImgPlay's tooltip"

# the screenshot follows the skin rules: frame pieces of the active skin's bitmap
art="$WAVELON_BUILD_DIR/resources/art/skin"
pixel() { convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -n1; }
check_skin() {  # skin index, screenshot
    local frame="$art/$1/picWin.png"
    [[ "$(pixel "$2" 236 5)" == "$(pixel "$frame" 127 2)" ]] || session_fail "skin $1: (236,5) is not frame (127,2)"
    [[ "$(pixel "$2" 236 155)" == "$(pixel "$frame" 127 127)" ]] || session_fail "skin $1: bottom-right corner"
    [[ "$(pixel "$2" 0 154)" == "$(pixel "$frame" 0 126)" ]] || session_fail "skin $1: bottom-left corner"
    [[ "$(pixel "$2" 235 0)" == "$(pixel "$frame" 127 0)" ]] || session_fail "skin $1: top-right corner"
}
xdotool mousemove 700 500
sleep 0.3
import -window "$wid" "$SESSION_DIR/skin2.png"
check_skin 2 "$SESSION_DIR/skin2.png"
click_at "$wid" 30 144  # "Skin 1"
xdotool mousemove 700 500
sleep 0.3
import -window "$wid" "$SESSION_DIR/skin0.png"
check_skin 0 "$SESSION_DIR/skin0.png"
session_log "screenshots follow skins 2 and 0"

# a second start shows the message and ends after OK; the first runs on
"$PLAYER" >"$SESSION_DIR/second.log" 2>&1 &
second=$!
session_track "$second"
# only once it is shown can the box take the key: a slow build names it before that
if ! session_wait_for 30 xdotool search --onlyvisible --name '^Wavelon\(6\.1\.2\)$'; then
    if kill -0 "$second" 2>/dev/null; then session_log "the second start still runs"; else session_log "the second start ended"; fi
    session_log "its output: $(head -c 2000 "$SESSION_DIR/second.log")"
    session_log "windows shown: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
    session_fail "no second-instance message"
fi
box=$(xdotool search --onlyvisible --name '^Wavelon\(6\.1\.2\)$' | head -n1)
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
xdotool key Return
session_wait_for 10 bash -c "! kill -0 $second 2>/dev/null" || session_fail "second start did not end"
kill -0 "$player" || session_fail "the first player ended too"
session_log "second start refused"

# album image -> the real open dialog -> type the album's path into its name box
session_record_start "$SESSION_DIR/play.wav"
click_at "$wid" 163 122
session_wait_for 10 has_album_dialog || session_fail "no open dialog"
player_answer_album_dialog "$album"

# the caption scrolls while the album plays (a slow build takes a while to open it)
playing_caption() { local c; c=$(window_name "$wid"); [[ "$c$c" == *"[만든이:"* ]]; }
session_wait_for 10 playing_caption || session_fail "caption never shows the info line"
sleep 0.3
first=$(window_name "$wid")
sleep 0.9
later=$(window_name "$wid")
# the caption is a rotation of the info line, so twice over it holds the whole title
[[ "$first$first" == *"곡 명 - tone one  [만든이:"* ]] || session_fail "caption lacks the title: '$first'"
[[ -n "$first" && "$first" != "$later" && "$first" != "Wavelon" ]] ||
    session_fail "caption does not scroll: '$first' then '$later'"
session_record_stop
session_wav_is_audible "$SESSION_DIR/play.wav" 0.05 || session_fail "album not audible (rms $(session_wav_rms "$SESSION_DIR/play.wav"))"
[[ "$(session_wav_frequency "$SESSION_DIR/play.wav" | cut -d. -f1)" -lt 550 ]] ||
    session_fail "the first entry is not the one playing"
session_log "album plays, caption scrolls: '$later'"

# Stop: caption "Wavelon", silence
click_at "$wid" 42 122
caption_is() { [[ "$(window_name "$wid")" == "$1" ]]; }
session_wait_for 3 caption_is Wavelon || session_fail "stop left caption '$(window_name "$wid")'"
sleep 0.5
session_record_start "$SESSION_DIR/stopped.wav"
sleep 1
session_record_stop
! session_wav_is_audible "$SESSION_DIR/stopped.wav" 0.01 || session_fail "still sounding after stop"
session_log "stop silences"

# Next: the second entry (660 Hz) plays
session_record_start "$SESSION_DIR/next.wav"
click_at "$wid" 114 122
sleep 2
session_record_stop
session_wav_is_audible "$SESSION_DIR/next.wav" 0.05 || session_fail "next not audible"
freq=$(session_wav_frequency "$SESSION_DIR/next.wav" | cut -d. -f1)
[[ "$freq" -gt 550 ]] || session_fail "next plays ${freq} Hz, not the second entry"
session_log "next plays the second entry"

# a press on the bare title rows below the drag strip makes the window follow the cursor
window_x() { xwininfo -id "$wid" | awk '/Absolute upper-left X:/ { print $4 }'; }
window_y() { xwininfo -id "$wid" | awk '/Absolute upper-left Y:/ { print $4 }'; }
x0=$(window_x) y0=$(window_y)
xdotool mousemove --window "$wid" 40 12 sleep 0.1 mousedown 1 sleep 0.1
xdotool mousemove_relative --sync 20 10 sleep 0.1 mousemove_relative --sync 30 20 sleep 0.2 mouseup 1
moved() { [[ "$(window_x)" == $((x0 + 50)) && "$(window_y)" == $((y0 + 30)) ]]; }
session_wait_for 5 moved ||
    session_fail "drag moved the window from $x0,$y0 to $(window_x),$(window_y), not by 50,30"
session_log "title drag moves the window with the cursor"

# the exit image ends the program
click_at "$wid" 226 7
session_wait_for 10 bash -c "! kill -0 $player 2>/dev/null" || session_fail "exit image did not end the program"
session_log "exit image ends the program"
