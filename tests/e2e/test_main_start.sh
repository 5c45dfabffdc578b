#!/bin/bash
# Start-up cases of the single-instance lock: a lock left by a crashed run and a runtime
# directory where no lock can be made both let the player start.
set -u
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"

session_init
session_start_xvfb 640x480x24
session_start_pulse
PLAYER="$WAVELON_BUILD_DIR/app/wavelon"
[[ -x "$PLAYER" ]] || session_fail "no player at $PLAYER"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb

has_main_window() { xdotool search --onlyvisible --name '^Wavelon$' >/dev/null 2>&1; }

# starts the player with runtime directory $1, expects its main window, ends it
start_and_expect_window() {
    XDG_RUNTIME_DIR="$1" TMPDIR="${3:-${TMPDIR:-/tmp}}" "$PLAYER" >"$SESSION_DIR/player.log" 2>&1 &
    local pid=$!
    session_track "$pid"
    session_wait_for 10 has_main_window || session_fail "$2: no main window"
    xdotool search --name '^Wavelon\(6\.1\.2\)$' >/dev/null 2>&1 && session_fail "$2: refused as a second instance"
    kill "$pid" && wait "$pid" 2>/dev/null
    session_wait_for 5 bash -c '! xdotool search --onlyvisible --name "^Wavelon$"'
}

# a lock whose owner has died: a process id that no longer runs
stale="$SESSION_DIR/stale"
mkdir -m 700 "$stale"
sleep 0.01 &
dead=$!
wait "$dead"
printf '%s\n%s\n%s\n' "$dead" wavelon "$(hostname)" >"$stale/wavelon.lock"
start_and_expect_window "$stale" "stale lock"
session_log "a stale lock does not block"

# neither a runtime nor a temporary directory that can hold a lock file
start_and_expect_window /dev/null/runtime "no lock possible" /dev/null/tmp
session_log "no lock file possible: starts anyway"

# no trace unless asked for; asked for, one line per phase in the order they happen,
# the pipeline after the first paint
grep -q '^startup ' "$SESSION_DIR/player.log" && session_fail "start-up trace without WAVELON_STARTUP_TRACE"
WAVELON_STARTUP_TRACE=1 "$PLAYER" >/dev/null 2>"$SESSION_DIR/trace.log" &
traced=$!
session_track "$traced"
session_wait_for 10 grep -q '^startup media-controls ' "$SESSION_DIR/trace.log" ||
    session_fail "no full start-up trace: $(cat "$SESSION_DIR/trace.log")"
kill "$traced" && wait "$traced" 2>/dev/null
grep '^startup ' "$SESSION_DIR/trace.log" | grep -Evq '^startup [a-z-]+ [0-9]+\.[0-9]$' &&
    session_fail "malformed trace line: $(cat "$SESSION_DIR/trace.log")"
order=$(awk '$1 == "startup" { print $2 }' "$SESSION_DIR/trace.log" | tr '\n' ' ')
[[ "$order" == *"qt-app "*"main-window-shown "*"first-paint "*"engine-ready "*"media-controls "* ]] ||
    session_fail "start-up phases out of order: $order"
awk '$1 == "startup" { if ($3 < last) exit 1; last = $3 }' "$SESSION_DIR/trace.log" ||
    session_fail "start-up times go back: $(cat "$SESSION_DIR/trace.log")"
session_log "start-up trace: $order"
