#!/usr/bin/env bash
# The installed uninstaller on a private X server, answered through its own dialog as a
# user would: No leaves the install alone and shows nothing; Yes hands the removal to
# st6unst and shows the notice until it is closed, and the prefix ends as it was before
# the install. Needs WAVELON_BUILD_DIR (a built tree) and X11_CLOSE_WINDOW.
set -euo pipefail
: "${WAVELON_BUILD_DIR:?}" "${X11_CLOSE_WINDOW:?}"

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
# in a sanitizer build, a report from any program started here fails the script
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$work/sanitizer"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=$work/sanitizer"
cleanup() {
  local reported=0 report
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  for report in "$work"/sanitizer.*; do
    [[ -e $report ]] || continue
    cat "$report" >&2
    reported=1
  done
  rm -rf "$work"
  return "$reported"
}
trap 'cleanup || exit 1' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# polls `$@` every 0.1 s for up to $1 seconds
within() {
  local seconds=$1; shift
  local tries=$((seconds * 10))
  until "$@"; do
    tries=$((tries - 1))
    ((tries > 0)) || return 1
    sleep 0.1
  done
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
within 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

prefix="$work/설치 위치 \"e2e\" 'q' \$(x)"
mkdir -p "$prefix/share"
echo "not installed" >"$prefix/keep.txt"
echo "not installed either" >"$prefix/share/notes.txt"
snapshot() { (cd "$prefix" && find . -printf '%y %p %l\n' | LC_ALL=C sort); }
before=$(snapshot)
cmake --install "$WAVELON_BUILD_DIR" --prefix "$prefix" >"$work/install.log" \
  || fail "install: $(cat "$work/install.log")"
installed=$(snapshot)
[[ -f "$prefix/bin/st6unst.log" ]] || fail "no install log"

window_named() { xdotool search --name "$1" 2>/dev/null | head -n1; }
has_window() { [[ -n $(window_named "$1") ]]; }
answer() {
  local window
  window=$(window_named "$1")
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers "$2"
}
exited() { ! kill -0 "$app_pid" 2>/dev/null; }
finish_app() {
  within "$1" exited || fail "wavelon-uninstall did not end"
  local rc=0
  wait "$app_pid" || rc=$?
  app_pid=""
  [[ $rc -eq 0 ]] || fail "wavelon-uninstall ended with $rc"
}
question='^Wavelon 제거하기$'
notice='^Wavelon 제거$'

# No: the program ends, showed no notice, started nothing
"$prefix/bin/wavelon-uninstall" 2>"$work/no.log" &
app_pid=$!
within 15 has_window "$question" || fail "no question shown"
answer "$question" n
finish_app 10
! has_window "$notice" || fail "notice shown after No"
[[ $(snapshot) == "$installed" ]] || fail "No changed the install"

# Yes: st6unst removes the install; the notice stays until it is closed
"$prefix/bin/wavelon-uninstall" 2>"$work/yes.log" &
app_pid=$!
within 15 has_window "$question" || fail "no question shown"
answer "$question" Return
within 10 has_window "$notice" || fail "no notice shown after Yes"
within 30 test ! -e "$prefix/bin/st6unst.log" || fail "removal did not finish: $(snapshot)"
sleep 1
has_window "$notice" || fail "notice closed by itself"
kill -0 "$app_pid" || fail "wavelon-uninstall ended by itself"
"$X11_CLOSE_WINDOW" "$(window_named "$notice")"
finish_app 10

after=$(snapshot)
[[ $after == "$before" ]] || fail "prefix differs from before the install:
$(diff <(echo "$before") <(echo "$after"))"
echo "uninstall e2e: ok"
