#!/bin/bash
# The real player on a 1.5 x screen (Xft.dpi 144) with a session bus of its own: the
# main window takes a whole factor (2 x), and the desktop's media controls find it on
# the bus, hear its changes and drive an album: status, title, pause, resume, next, quit.
set -u
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/media.sh"

session_init
# -noreset: the server keeps the resource database when its last client goes
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$SESSION_DIR/xvfb.display" \
    >"$SESSION_DIR/xvfb.log" 2>&1 &
session_track $!
session_wait_for 10 test -s "$SESSION_DIR/xvfb.display" || session_fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$SESSION_DIR/xvfb.display")"
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t144')"
session_start_pulse

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$SESSION_DIR/bus.address" \
    >"$SESSION_DIR/bus.log" 2>&1 &
session_track $!
session_wait_for 10 test -s "$SESSION_DIR/bus.address" || session_fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$SESSION_DIR/bus.address")

# what the desktop hears of the player's changes
dbus-monitor --session "type='signal',interface='org.freedesktop.DBus.Properties',member='PropertiesChanged'" \
    >"$SESSION_DIR/changes.log" 2>&1 &
session_track $!

source "$WAVELON_SOURCE_DIR/tests/e2e/lib/player.sh"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_SCALE_FACTOR_ROUNDING_POLICY


album="$SESSION_DIR/test.wvl"
player_two_tone_album "$album"

player_start
geometry=$(xwininfo -id "$wid" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[[ "$geometry" == "474x312" ]] || session_fail "main window is $geometry on a 1.5 x screen, not 2 x 237x156"
session_log "main window $geometry"

session_wait_for 10 bash -c "dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:$NAME | grep -q true" || session_fail "$NAME not on the bus"
mpris org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2 string:Identity | grep -q '"Wavelon"' ||
    session_fail "no identity"
status_is Stopped || session_fail "not stopped at start: $(player_property PlaybackStatus)"

# the album image, in window pixels doubled, opens the dialog; type the album's path
xdotool mousemove --window "$wid" 326 244 sleep 0.05 mousedown 1 sleep 0.05 mouseup 1
session_wait_for 10 has_album_dialog || session_fail "no open dialog"
player_answer_album_dialog "$album"

session_wait_for 10 status_is Playing || session_fail "album not playing: $(player_property PlaybackStatus)"
session_wait_for 5 title_has "tone one" || session_fail "title: $(player_property Metadata)"
session_wait_for 5 grep -q '"Playing"' "$SESSION_DIR/changes.log" ||
    session_fail "no PropertiesChanged with the new status: $(cat "$SESSION_DIR/changes.log")"
mpris org.mpris.MediaPlayer2.Player.Pause >/dev/null
session_wait_for 5 status_is Paused || session_fail "Pause: $(player_property PlaybackStatus)"
mpris org.mpris.MediaPlayer2.Player.PlayPause >/dev/null
session_wait_for 5 status_is Playing || session_fail "PlayPause: $(player_property PlaybackStatus)"
mpris org.mpris.MediaPlayer2.Player.Next >/dev/null
session_wait_for 10 title_has "tone two" || session_fail "Next: $(player_property Metadata)"
session_log "media controls: play, pause, resume, next"

mpris org.mpris.MediaPlayer2.Quit >/dev/null
session_wait_for 10 bash -c "! kill -0 $player 2>/dev/null" || session_fail "Quit did not end the player"
session_log "Quit ended the player"
