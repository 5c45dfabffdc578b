#!/bin/bash
# Files dragged onto the real player from another program, as a file manager drags them:
# every file the type finder takes for sound is added, whatever its name, in the order
# the drag lists them, as the command line's files are.
set -u
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/media.sh"

session_init
session_start_xvfb 1024x768x24
session_start_pulse
session_start_accessibility
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/player.sh"

DRAG_SOURCE="$WAVELON_BUILD_DIR/tests/e2e/e2e_drag_source"
[[ -x "$DRAG_SOURCE" ]] || session_fail "no drag source at $DRAG_SOURCE"
atspi() { /usr/bin/python3 "$WAVELON_SOURCE_DIR/tests/e2e/lib/atspi_walk.py" "$@"; }
playing_url() {
    dbus-send --session --print-reply --dest=$NAME /org/mpris/MediaPlayer2 \
        org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player string:Metadata |
        grep -A1 '"xesam:url"' | tail -n1
}
# the play list's rows, one a line, as a screen reader reads them
rows() { atspi list | sed -n "s/^      list item '\(.*\)' \[showing\]$/\1/p"; }
rows_are() { [[ "$(rows)" == "$1" ]]; }

media="$SESSION_DIR/media"
mkdir -p "$media"
for name in z.opus b.m4a c.flac a.ogg y.mp3 x.wav; do
    media_tone "$media/$name" 20 || session_fail "no tone for $name"
done
cp "$media/c.flac" "$media/flac.dat"

# the command line's files: the first given plays first, though its name sorts last
player_start "$media/z.opus" "$media/b.m4a"
session_wait_for 10 bash -c "$(declare -f playing_url); NAME=$NAME; playing_url | grep -q z.opus" ||
    session_fail "the first file given does not play first: $(playing_url)"
session_log "the command line's first file plays first"

xdotool windowmove "$wid" 400 300
atspi press '연주리스트 열기' || session_fail "could not open the play list"
session_wait_for 10 rows_are "$(printf '1. z.opus\n2. b.m4a')" ||
    session_fail "command line rows: $(rows | tr '\n' '|')"

# the drag, from the source's window at the screen's corner to the main window
"$DRAG_SOURCE" "$media/c.flac" "$media/a.ogg" "$media/z.opus" "$media/b.m4a" "$media/flac.dat" \
    "$media/y.mp3" "$media/x.wav" >"$SESSION_DIR/drag.log" 2>&1 &
session_track $!
session_wait_for 10 xdotool search --onlyvisible --name '^drag source$' || session_fail "no drag source"
xdotool mousemove 60 60 sleep 0.2 mousedown 1 sleep 0.2
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((60 + step * 55)) $((60 + step * 33)) sleep 0.1
done
# the main window's title line, clear of its buttons
xdotool mousemove 500 340 sleep 0.3 mousemove 505 342 sleep 0.3 mouseup 1
session_wait_for 10 grep -q '^dropped' "$SESSION_DIR/drag.log" ||
    session_fail "the player did not take the drop: $(cat "$SESSION_DIR/drag.log")"
expected=$(printf '%s\n' "1. z.opus" "2. b.m4a" "3. c.flac" "4. a.ogg" "5. z.opus" "6. b.m4a" \
    "7. flac.dat" "8. y.mp3" "9. x.wav")
session_wait_for 10 rows_are "$expected" || session_fail "dropped rows: $(rows | tr '\n' '|')"
session_log "a real drop adds FLAC, Vorbis, Opus, AAC and a FLAC named .dat, in the order dragged"
