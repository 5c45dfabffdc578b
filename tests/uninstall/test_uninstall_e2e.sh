#!/usr/bin/env bash
# The installed uninstaller under a window manager (openbox) beside the running,
# always-on-top player, answered through its own dialog as a user would: the question
# and the notice come above the player; No leaves the install alone and shows nothing;
# Yes hands the removal to st6unst, the notice says when it is done and stays until it is
# closed, and the prefix ends as it was before the install, the caches of the README's
# update steps too. A removal that cannot remove a file says which one.
# Needs WAVELON_SOURCE_DIR, WAVELON_BUILD_DIR (a built tree) and X11_CLOSE_WINDOW.
set -u
: "${WAVELON_SOURCE_DIR:?}" "${WAVELON_BUILD_DIR:?}" "${X11_CLOSE_WINDOW:?}"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
notice_texts="$WAVELON_SOURCE_DIR/tests/uninstall/notice_texts.py"

session_init
immutable=""
# an immutable file would outlive the session's own clean-up
trap '[[ -n $immutable ]] && chattr -i "$immutable"; session_cleanup || exit 1' EXIT
session_start_xvfb 1024x768x24
session_start_accessibility
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
export XDG_CONFIG_HOME="$SESSION_DIR/config" XDG_CACHE_HOME="$SESSION_DIR/cache"
session_start_window_manager openbox

prefix="$SESSION_DIR/설치 위치 \"e2e\" 'q' \$(x)"
mkdir -p "$prefix/share"
echo "not installed" >"$prefix/keep.txt"
echo "not installed either" >"$prefix/share/notes.txt"
snapshot() { (cd "$prefix" && find . -printf '%y %p %l\n' | LC_ALL=C sort); }
before=$(snapshot)
install_with_readme_steps() {
  cmake --install "$WAVELON_BUILD_DIR" --prefix "$prefix" >"$SESSION_DIR/install.log" 2>&1 ||
    session_fail "install: $(cat "$SESSION_DIR/install.log")"
  update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || session_fail "update-mime-database"
  update-desktop-database "$prefix/share/applications" >/dev/null 2>&1 ||
    session_fail "update-desktop-database"
  grep -q wavelon.desktop "$prefix/share/applications/mimeinfo.cache" ||
    session_fail "the desktop database does not name the player"
}
install_with_readme_steps
installed=$(snapshot)

window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
has_window() { [[ -n $(window_named "$1") ]]; }
answer() {
  local window
  window=$(window_named "$1")
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers "$2"
}
app_pid=""
exited() { ! kill -0 "$app_pid" 2>/dev/null; }
finish_app() {
  session_wait_for "$1" exited || session_fail "wavelon-uninstall did not end"
  local rc=0
  wait "$app_pid" || rc=$?
  app_pid=""
  [[ $rc -eq 0 ]] || session_fail "wavelon-uninstall ended with $rc"
}
start_uninstaller() {
  "$prefix/bin/wavelon-uninstall" 2>"$SESSION_DIR/uninstall.log" &
  app_pid=$!
  session_track "$app_pid"
}
# a window's place in the window manager's stacking, bottom first
stacking_index() {
  xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x' |
    grep -nx "$(printf '0x%x' "$1")" | cut -d: -f1
}
on_top() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
above_player() {
  local window
  window=$(window_named "$1")
  [[ -n $window ]] && on_top "$window" &&
    (($(stacking_index "$window") > $(stacking_index "$player_window")))
}
notice_shows() { /usr/bin/python3 "$notice_texts" 2>/dev/null | grep -qxF "$1"; }
question='^Wavelon 제거하기$'
notice='^Wavelon 제거$'

# the player, always on top, as a user has it open when removing it
"$prefix/bin/wavelon" >"$SESSION_DIR/player.log" 2>&1 &
session_track $!
session_wait_for 15 bash -c "xdotool search --onlyvisible --class '^wavelon$' >/dev/null 2>&1" ||
  session_fail "no player window: $(cat "$SESSION_DIR/player.log")"
player_window=$(xdotool search --onlyvisible --class '^wavelon$' | head -n1)
session_wait_for 5 on_top "$player_window" || session_fail "the player is not on top"

# No: the program ends, showed no notice, started nothing
start_uninstaller
session_wait_for 15 has_window "$question" || session_fail "no question shown"
session_wait_for 5 above_player "$question" || session_fail "the question is below the player"
answer "$question" n
finish_app 10
! has_window "$notice" || session_fail "notice shown after No"
[[ $(snapshot) == "$installed" ]] || session_fail "No changed the install"
session_log "No: nothing removed, no notice"

# Yes: st6unst removes the install; the notice says so and stays until it is closed
start_uninstaller
session_wait_for 15 has_window "$question" || session_fail "no question shown"
answer "$question" Return
session_wait_for 10 has_window "$notice" || session_fail "no notice shown after Yes"
session_wait_for 5 above_player "$notice" || session_fail "the notice is below the player"
session_wait_for 30 notice_shows "Wavelon 을 제거했습니다...." ||
  session_fail "the notice does not say the removal is done: $(/usr/bin/python3 "$notice_texts") $(snapshot)"
notice_shows "이 창을 닫아 주십시오.......!" || session_fail "no request to close: $(/usr/bin/python3 "$notice_texts")"
after=$(snapshot)
[[ $after == "$before" ]] || session_fail "prefix differs from before the install:
$(diff <(echo "$before") <(echo "$after"))"
kill -0 "$app_pid" || session_fail "wavelon-uninstall ended by itself"
"$X11_CLOSE_WINDOW" "$(window_named "$notice")"
finish_app 10
session_log "Yes: removed, the notice said so and closed on request"

# a file that cannot be removed: the notice names it
install_with_readme_steps
stuck="$prefix/share/metainfo/org.wavelon.Wavelon.metainfo.xml"
if ((EUID == 0)); then
  chattr +i "$stuck" 2>/dev/null && immutable=$stuck
else
  chmod a-w "$(dirname "$stuck")" && immutable_folder=$(dirname "$stuck")
fi
if [[ -z $immutable && -z ${immutable_folder:-} ]]; then
  session_log "SKIP the failed removal: no file here can be made undeletable"
  exit 0
fi
start_uninstaller
session_wait_for 15 has_window "$question" || session_fail "no question shown"
answer "$question" Return
session_wait_for 30 notice_shows "Wavelon 을 모두 제거하지 못했습니다...." ||
  session_fail "the notice does not say the removal failed: $(/usr/bin/python3 "$notice_texts")"
notice_shows "남은 항목은 아래와 같습니다.......!" || session_fail "no list announced"
/usr/bin/python3 "$notice_texts" | grep -qF "$stuck" || session_fail "the notice does not name $stuck: $(/usr/bin/python3 "$notice_texts")"
[[ -e $stuck ]] || session_fail "the undeletable file is gone"
"$X11_CLOSE_WINDOW" "$(window_named "$notice")"
finish_app 10
session_log "a failed removal names what stayed"
