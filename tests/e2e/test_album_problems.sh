#!/bin/bash
# The real player under a private X server: opening an audio file as an album through
# the real dialog shows the player's error box and plays nothing; the box closes on
# Return and the player goes on.
set -u
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/media.sh"

session_init
session_start_xvfb 800x600x24
session_start_pulse
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/player.sh"

not_album="$SESSION_DIR/song.wav"
media_tone "$not_album" 1 440 || session_fail "no tone"

player_start
player_open_album "$not_album"

box_shown() { xdotool search --onlyvisible --name '^Wavelon\(6\.1\.2\)$' >/dev/null 2>&1; }
session_wait_for 10 box_shown || {
    import -window root "$SESSION_DIR/no-box.png"; SESSION_KEEP=1; session_fail "no error box"; }
sleep 0.3
import -window root "$SESSION_DIR/not-an-album.png"
box=$(xdotool search --onlyvisible --name '^Wavelon\(6\.1\.2\)$' | head -n1)
session_log "error box $box shown for an audio file opened as an album"

xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
xdotool key Return
session_wait_for 10 bash -c '! xdotool search --onlyvisible --name "^Wavelon\(6\.1\.2\)$" >/dev/null 2>&1' ||
    session_fail "the box did not close"
kill -0 "$player" || session_fail "the player ended"
[[ "$(xdotool getwindowname "$wid")" == "Wavelon" ]] || session_fail "something plays: $(xdotool getwindowname "$wid")"
session_log "box closed, nothing plays, the player goes on"
