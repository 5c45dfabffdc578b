#!/bin/bash
# The real player's system tools from its popup menu, under a private X server: the
# information window beside the main window, a link handed to the opener and its
# failure message, the volume control started, the shutdown window toggled with its
# menu caption. The opener and the volume control are stubs that only record; both
# D-Bus addresses lead nowhere, so no power request could reach a real system.
set -u
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"

session_init
session_start_xvfb 800x600x24
session_start_pulse
PLAYER="$WAVELON_BUILD_DIR/app/wavelon"
CLOSE_WINDOW="$WAVELON_BUILD_DIR/tests/uninstall/x11_close_window"
[[ -x "$PLAYER" ]] || session_fail "no player at $PLAYER"
[[ -x "$CLOSE_WINDOW" ]] || session_fail "no x11_close_window at $CLOSE_WINDOW"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$SESSION_DIR/no-system-bus"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$SESSION_DIR/no-session-bus"

stubs="$SESSION_DIR/stubs"
mkdir -p "$stubs"
cat >"$stubs/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$SESSION_DIR/opened"
exit 4
STUB
cat >"$stubs/pavucontrol" <<STUB
#!/bin/sh
echo started >>"$SESSION_DIR/mixer"
STUB
chmod +x "$stubs/xdg-open" "$stubs/pavucontrol"
export PATH="$stubs:$PATH"

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
is_visible() { [[ -n "$(visible "$1")" ]]; }
is_gone() { [[ -z "$(visible "$1")" ]]; }
position() { xdotool getwindowgeometry "$1" | awk '/Position:/ { print $2 }'; }
# the popup menu on the main window's surface (the gap between two transport images),
# then the item $1 places up from its end: 1 mnuInfo, 2 mnuVolume, 3 mnuexit
choose_from_end() {
    xdotool mousemove --window "$main" 30 120 sleep 0.1 click 3
    sleep 0.4
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Up; done
    xdotool key Return
    sleep 0.3
}

"$PLAYER" >"$SESSION_DIR/player.log" 2>&1 &
session_track $!
session_wait_for 10 is_visible '^Wavelon$' || session_fail "no main window"
main=$(visible '^Wavelon$')
main_x=$(position "$main" | cut -d, -f1)
main_y=$(position "$main" | cut -d, -f2)
beside="$((main_x + 237)),$main_y"

# information window: beside the main window; a link goes to the opener as its target
choose_from_end 1
session_wait_for 5 is_visible '^Wavelon Information$' || session_fail "no information window"
info=$(visible '^Wavelon Information$')
[[ "$(position "$info")" == "$beside" ]] || session_fail "information window at $(position "$info"), not $beside"
session_log "information window at $beside"

# the first link of the links tab, Label6
xdotool mousemove --window "$info" 40 68 sleep 0.1 click 1
session_wait_for 5 test -s "$SESSION_DIR/opened" || {
    import -window root "$SESSION_DIR/info.png" 2>/dev/null; SESSION_KEEP=1; session_fail "no link opened"; }
grep -qx 'https://musicbrainz.org/' "$SESSION_DIR/opened" || session_fail "opened '$(cat "$SESSION_DIR/opened")'"
session_wait_for 5 is_visible '^Wavelon\(6\.1\.2\)$' || session_fail "no message for the opener's failure"
box=$(visible '^Wavelon\(6\.1\.2\)$')
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key Return
session_wait_for 5 is_gone '^Wavelon\(6\.1\.2\)$' || session_fail "message did not close"
"$CLOSE_WINDOW" "$info"
session_wait_for 5 is_gone '^Wavelon Information$' || session_fail "information window did not close"
session_log "link opened, failure reported, window closed"

# volume control
choose_from_end 2
session_wait_for 5 test -s "$SESSION_DIR/mixer" || session_fail "volume control not started"
session_log "volume control started"

# shutdown window: shown beside the main window, hidden by the same item
choose_from_end 3
session_wait_for 5 is_visible '^ 시스템 종료하기$' || session_fail "no shutdown window"
down=$(visible '^ 시스템 종료하기$')
[[ "$(position "$down")" == "$beside" ]] || session_fail "shutdown window at $(position "$down"), not $beside"
choose_from_end 3
session_wait_for 5 is_gone '^ 시스템 종료하기$' || session_fail "shutdown window not hidden"
session_log "shutdown window toggled"
