# Shared helpers for end-to-end scripts: a private X server and a private PulseAudio
# server with a null sink, recording that sink, and cleaning up everything started.
#
#   source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
#   session_init                 # temp dir in $SESSION_DIR, private XDG_RUNTIME_DIR and
#                                # XDG_STATE_HOME, cleanup trap on EXIT
#   session_start_xvfb           # exports DISPLAY
#   session_start_pulse          # exports PULSE_SERVER etc.; sink $SESSION_SINK
#   session_start_window_manager openbox   # optional: a reparenting window manager
#   session_record_start out.wav # records the null sink's monitor
#   ...play something...
#   session_record_stop
#   session_wav_rms out.wav      # prints the RMS amplitude (0..1)
#
# Several scripts may run at once (ctest -j): nothing here uses a fixed display
# number, socket or path. Only processes started here are stopped, by their pid.
# In a sanitizer build, whatever a sanitizer reports in a program started here fails the
# script at its end, even when the program itself went on or its exit was not checked; so
# does a GStreamer critical or warning in the log of a program started here.

SESSION_DIR=""
SESSION_SINK="wavelon_null"
SESSION_PIDS=()
SESSION_RECORD_PID=""
SESSION_RECORD_FILE=""

session_log() { echo "[$(basename "${0}")] $*" >&2; }

session_fail() {
    session_log "FAIL: $*"
    exit 1
}

# Creates the private temp dir and installs the cleanup trap. An existing EXIT trap of
# the caller can be chained by calling session_cleanup from it instead; it fails when a
# sanitizer reported something.
session_init() {
    SESSION_DIR=$(mktemp -d "${TMPDIR:-/tmp}/wavelon-e2e.XXXXXX")
    # the player's single-instance lock lives in the runtime directory: a shared one
    # would let a player of another script refuse to start here
    export XDG_RUNTIME_DIR="$SESSION_DIR/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # the player keeps its last session there: never the user's, never another script's
    export XDG_STATE_HOME="$SESSION_DIR/state"
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$SESSION_DIR/sanitizer"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=$SESSION_DIR/sanitizer"
    trap 'session_cleanup || exit 1' EXIT
    trap 'exit 130' INT TERM
}

# Succeeds while $1 is a process this script started and has not yet reaped. Process
# ids come round again quickly on a busy machine: the id of a process that has ended may
# by now be another script's X server.
session_is_own() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    # the fields after the command's name, which may itself hold spaces and parentheses
    read -r _ stat _ <<<"${stat##*) }"
    [[ "$stat" == "$$" ]]
}

# Ends a started process: asked first, then forced if it is still there after 10 s (a
# process stuck in its exit must not hold up the run).
session_end_pid() {
    local pid=$1 tries
    session_is_own "$pid" || return 0
    kill "$pid" 2>/dev/null || return 0
    for ((tries = 0; tries < 100; tries++)); do
        session_is_own "$pid" && kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if session_is_own "$pid" && kill -0 "$pid" 2>/dev/null; then
        session_log "process $pid outlived its end: killed"
        kill -KILL "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null || true
}

# GStreamer prints a misused call (a query answered in another format than asked) as a
# critical or warning only: one in the log of any program started here fails the script.
session_gstreamer_warnings() {
    [[ -n "$SESSION_DIR" && -d "$SESSION_DIR" ]] || return 1
    local found
    found=$(find "$SESSION_DIR" -name '*.log' -type f -exec \
        grep -HE 'GStreamer[-A-Za-z]*-(CRITICAL|WARNING) \*\*' {} + 2>/dev/null)
    [[ -z "$found" ]] && return 1
    echo "$found" >&2
    session_log "FAIL: GStreamer printed a critical or warning"
}

session_cleanup() {
    local pid report reported=0
    session_record_stop
    for ((i = ${#SESSION_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${SESSION_PIDS[i]}
        session_end_pid "$pid"
    done
    SESSION_PIDS=()
    for report in "$SESSION_DIR"/sanitizer.*; do
        [[ -e "$report" ]] || continue
        cat "$report" >&2
        session_log "FAIL: sanitizer report $(basename "$report")"
        reported=1
    done
    session_gstreamer_warnings && reported=1
    if [[ -n "$SESSION_DIR" && -d "$SESSION_DIR" ]]; then
        [[ -n "${SESSION_KEEP:-}" ]] && session_log "kept $SESSION_DIR" || rm -rf "$SESSION_DIR"
    fi
    return "$reported"
}

# Remembers a pid so that cleanup stops it (most recent first).
session_track() { SESSION_PIDS+=("$1"); }

# Keeps a runaway program from exhausting the machine, to the given MiB: an address-space
# limit, or under AddressSanitizer, whose shadow memory alone reserves terabytes of it,
# the sanitizer's own limit on the resident size.
session_limit_memory() {
    if [[ -n "${WAVELON_SANITIZED:-}" ]]; then
        export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=$1"
    else
        ulimit -v $(($1 * 1024))
    fi
}

# Waits up to $1 seconds (fractions allowed) for the command after it to succeed.
session_wait_for() {
    local timeout=$1; shift
    local deadline=$((SECONDS + ${timeout%.*} + 1))
    while ((SECONDS < deadline)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# Starts Xvfb on a free display chosen by the server itself and exports DISPLAY.
session_start_xvfb() {
    local fd_file="$SESSION_DIR/xvfb.display"
    local geometry=${1:-1280x1024x24}
    Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp 3>"$fd_file" \
        >"$SESSION_DIR/xvfb.log" 2>&1 &
    session_track $!
    session_wait_for 10 test -s "$fd_file" || session_fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$fd_file")"
    session_log "Xvfb on $DISPLAY"
}

# Starts a window manager on $DISPLAY and waits until it has taken the screen. Its
# settings, cache and log stay in the session's directory.
session_start_window_manager() {
    local home="$SESSION_DIR/wm"
    mkdir -p "$home"
    case "$1" in
    openbox)
        HOME="$home" XDG_CONFIG_HOME="$home" XDG_CACHE_HOME="$home" XDG_DATA_HOME="$home" \
            openbox --sm-disable >"$SESSION_DIR/wm.log" 2>&1 &
        ;;
    *) session_fail "no such window manager: $1" ;;
    esac
    session_track $!
    session_wait_for 10 session_has_window_manager || session_fail "$1 did not start"
    session_log "window manager $1"
}

session_has_window_manager() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Starts a private PulseAudio with one null sink as the default and exports what its
# clients need. Works as root (no system mode) and without any user session.
session_start_pulse() {
    local runtime="$SESSION_DIR/pulse"
    mkdir -p "$runtime/home"
    chmod 700 "$runtime"
    cat >"$runtime/default.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$runtime/native
load-module module-null-sink sink_name=$SESSION_SINK rate=44100 channels=2
set-default-sink $SESSION_SINK
PA
    HOME="$runtime/home" XDG_RUNTIME_DIR="$runtime" PULSE_RUNTIME_PATH="$runtime" \
        XDG_CONFIG_HOME="$runtime/home" \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
        --use-pid-file=no --log-target=stderr -F "$runtime/default.pa" \
        >"$SESSION_DIR/pulse.log" 2>&1 &
    session_track $!
    export PULSE_SERVER="unix:$runtime/native"
    export PULSE_RUNTIME_PATH="$runtime"
    # no cookie is needed with anonymous auth; keep clients from looking for one
    export PULSE_COOKIE="$runtime/home/cookie"
    : >"$PULSE_COOKIE"
    session_wait_for 10 pactl info || {
        cat "$SESSION_DIR/pulse.log" >&2
        session_fail "PulseAudio did not start"
    }
    session_log "PulseAudio at $PULSE_SERVER, sink $SESSION_SINK"
}

# Records the null sink's monitor into a WAV file (44.1 kHz, stereo, 16 bit) until
# session_record_stop.
session_record_start() {
    # raw with a short latency: parec's own WAV writer buffers too much to be stopped
    SESSION_RECORD_FILE=$1
    parec -d "$SESSION_SINK.monitor" --rate=44100 --channels=2 --format=s16le --raw \
        --latency-msec=20 >"$SESSION_DIR/record.raw" 2>"$SESSION_DIR/parec.log" &
    SESSION_RECORD_PID=$!
    session_track "$SESSION_RECORD_PID"
    # parec needs a moment to connect before sound is worth playing, and the null sink
    # then hands its monitor nothing for up to two seconds: sound played meanwhile would
    # be missing from the file
    session_wait_for 5 session_has_recorder || session_fail "parec did not connect"
    session_wait_for 5 test -s "$SESSION_DIR/record.raw" || session_fail "parec records nothing"
}

session_has_recorder() { [[ -n "$(pactl list short source-outputs 2>/dev/null)" ]]; }

session_record_stop() {
    [[ -z "$SESSION_RECORD_PID" ]] && return 0
    # let the last fragments of sound reach the file before parec ends
    sleep 0.3
    session_is_own "$SESSION_RECORD_PID" && kill -INT "$SESSION_RECORD_PID" 2>/dev/null &&
        wait "$SESSION_RECORD_PID" 2>/dev/null
    SESSION_RECORD_PID=""
    sox -t raw -r 44100 -c 2 -e signed-integer -b 16 -L "$SESSION_DIR/record.raw" \
        "$SESSION_RECORD_FILE"
    return 0
}

# RMS amplitude (0..1) of a sound file, as sox measures it over all channels.
session_wav_rms() {
    sox "$1" -n stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }'
}

# Sox's rough estimate of the dominant frequency in Hz, over the sound without the
# silence before and after it, on the first channel (sox misreads interleaved stereo).
session_wav_frequency() {
    sox "$1" -n remix 1 silence 1 0.05 1% reverse silence 1 0.05 1% reverse stat 2>&1 |
        awk '/^Rough +frequency/ { print $3 }'
}

# Succeeds when a sound file's RMS amplitude is at least $2 (default 0.01).
session_wav_is_audible() {
    local rms
    rms=$(session_wav_rms "$1")
    [[ -n "$rms" ]] && awk -v r="$rms" -v m="${2:-0.01}" 'BEGIN { exit !(r >= m) }'
}

# Starts a private session bus and the accessibility bus on it, and exports what Qt
# needs to serve its accessibility there even though no screen reader asked for it.
session_start_accessibility() {
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$SESSION_DIR/bus.address" \
        >"$SESSION_DIR/bus.log" 2>&1 &
    session_track $!
    session_wait_for 10 test -s "$SESSION_DIR/bus.address" || session_fail "no session bus"
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$SESSION_DIR/bus.address")
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$SESSION_DIR/atspi.log" 2>&1 &
    session_track $!
    session_wait_for 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress || session_fail "no accessibility bus"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
