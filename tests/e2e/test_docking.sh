#!/bin/bash
# Docking of the real player's list windows. After every way a docked window is hidden
# and shown again (its image on the main window; the command menu's shutdown, directory
# add and information windows, which take the registration window's place, and their
# closes; minimise and restore), each shown list window stands docked, and a drag of the
# main window by its strip takes it along at the same offset. Places are read from
# outside, from the X server. Without an argument no window manager runs; with one
# ("openbox") the windows are framed by that window manager, which minimise and restore
# need.
set -u
window_manager=${1:-}
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"

session_init
session_start_xvfb 800x600x24
[[ -n "$window_manager" ]] && session_start_window_manager "$window_manager"
session_start_pulse
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/player.sh"
CLOSE_WINDOW="$WAVELON_BUILD_DIR/tests/uninstall/x11_close_window"
[[ -x "$CLOSE_WINDOW" ]] || session_fail "no x11_close_window at $CLOSE_WINDOW"
# no power request of the shutdown window could reach a real system
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$SESSION_DIR/no-system-bus"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$SESSION_DIR/no-session-bus"

declare -A caption=([registration]='^파일 등록, 앨범 저장$' [playlist]='^연주 목록 리스트$'
    [shutdown]='^ 시스템 종료하기$' [diradd]='^디렉토리 추가하기$' [info]='^Wavelon Information$')
# where a docked window stands from the main window's top-left: right of it, below it
declare -A docked_at=([registration]="237,0" [playlist]="0,156")

visible() { xdotool search --onlyvisible --name "${caption[$1]}" 2>/dev/null | head -n1; }
is_visible() { [[ -n "$(visible "$1")" ]]; }
is_gone() { [[ -z "$(visible "$1")" ]]; }
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x "," y }'; }
offset_from_main() {
    local m w
    m=$(origin "$main") w=$(origin "$1")
    echo "$((${w%,*} - ${m%,*})),$((${w#*,} - ${m#*,}))"
}
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" sleep 0.05 click 1
}
# the command menu on the main window's surface, then the item $1 places up from its
# end: 1 information, 3 shutdown, 4 directory add
choose_from_end() {
    xdotool mousemove --window "$main" 30 120 sleep 0.1 click 3 sleep 0.4
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Up; done
    xdotool key Return
}

# "registration=237,0 playlist=0,156 " for the list windows shown, as they stand
docked_state() {
    local name window
    for name in registration playlist; do
        window=$(visible "$name")
        [[ -n "$window" ]] && printf '%s=%s ' "$name" "$(offset_from_main "$window")"
    done
}
expected_state() {
    local name
    for name in registration playlist; do
        [[ " $* " == *" $name "* ]] && printf '%s=%s ' "$name" "${docked_at[$name]}"
    done
}
state_is() { [[ "$(docked_state)" == "$1" ]]; }

# The list windows named are shown, docked; the other one is hidden.
expect_docked() {
    local want
    want=$(expected_state "$@")
    session_wait_for 5 state_is "$want" || {
        import -window root "$SESSION_DIR/docking.png" 2>/dev/null
        SESSION_KEEP=1
        session_fail "$step: list windows '$(docked_state)', not '$want'"
    }
}

# Drags the main window by its strip, 40 by 30 pixels, away from the middle and back
# in turn; the main window lands there and the list windows named keep their place.
direction=1
drag_main() {
    local dx=$((40 * direction)) dy=$((30 * direction)) before want
    direction=$((-direction))
    before=$(origin "$main")
    want="$((${before%,*} + dx)),$((${before#*,} + dy))"
    xdotool mousemove --window "$main" 60 5 sleep 0.1 mousedown 1 sleep 0.1 \
        mousemove_relative -- $((dx / 2)) $((dy / 2)) sleep 0.1 \
        mousemove_relative -- $((dx - dx / 2)) $((dy - dy / 2)) sleep 0.2 mouseup 1
    main_at() { [[ "$(origin "$main")" == "$want" ]]; }
    session_wait_for 5 main_at || session_fail "$step: main window at $(origin "$main"), not $want"
    step="$step, then a drag" expect_docked "$@"
    session_log "$step: docked windows follow a drag"
}

toggle_registration() { click_at "$main" 217 122; }  # ImgList
toggle_playlist() { click_at "$main" 191 121; }      # ImgList2

"$PLAYER" >"$SESSION_DIR/player.log" 2>&1 &
session_track $!
main_found() { [[ -n "$(xdotool search --onlyvisible --name '^Wavelon$' 2>/dev/null)" ]]; }
session_wait_for 10 main_found || session_fail "no main window"
main=$(xdotool search --onlyvisible --name '^Wavelon$' | head -n1)

step="both list windows opened"
toggle_playlist
toggle_registration
expect_docked registration playlist
drag_main registration playlist

step="registration window hidden by its image"
toggle_registration
expect_docked playlist
drag_main playlist
step="registration window shown again by its image"
toggle_registration
expect_docked registration playlist
drag_main registration playlist

step="play list hidden by its image"
toggle_playlist
expect_docked registration
drag_main registration
step="play list shown again by its image"
toggle_playlist
expect_docked registration playlist
drag_main registration playlist

# a window of the command menu takes the registration window's place; after its close
# the registration window's image brings it back
reopen_after() {
    local name=$1 items=$2; shift 2
    step="$name window opened from the menu"
    choose_from_end "$items"
    session_wait_for 5 is_visible "$name" || session_fail "no $name window"
    expect_docked playlist
    step="$name window closed"
    "$@" "$(visible "$name")"
    session_wait_for 5 is_gone "$name" || session_fail "the $name window stayed"
    drag_main playlist
    step="registration window shown again after the $name window"
    toggle_registration
    expect_docked registration playlist
    drag_main registration playlist
}
# a window just shown may not take the first click yet: click again until it closes
click_until_gone() {
    local window=$1 name=$2 x=$3 y=$4 attempt
    for attempt in 1 2 3; do
        click_at "$window" "$x" "$y"
        session_wait_for 2 is_gone "$name" && return 0
    done
}
close_shutdown() { click_until_gone "$1" shutdown 210 8; }  # ImgExit
close_diradd() { click_until_gone "$1" diradd 228 228; }    # imgExit
reopen_after shutdown 3 close_shutdown
reopen_after diradd 4 close_diradd
reopen_after info 1 "$CLOSE_WINDOW"

# without a window manager nothing minimises a window or restores it
if [[ -n "$window_manager" ]]; then
    step="minimised"
    click_at "$main" 214 7  # ImgMin
    main_hidden() { ! xwininfo -id "$main" | grep -q 'Map State: IsViewable'; }
    session_wait_for 5 main_hidden || session_fail "the main window was not minimised"
    expect_docked
    step="restored"
    xdotool windowactivate "$main"
    expect_docked playlist
    drag_main playlist
    step="registration window shown again after the restore"
    toggle_registration
    expect_docked registration playlist
    drag_main registration playlist
fi
