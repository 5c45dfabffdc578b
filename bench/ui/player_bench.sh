#!/bin/bash
# The whole player beside a bare `gst-launch-1.0 playbin` on the same file, in the same
# run, under a private X server and a PulseAudio null sink:
#   - start-up: program start to its first mapped and first painted main window, and
#     the bare playbin's start to its stream reaching the sound server;
#   - CPU while playing, percent of one core over BENCH_SECONDS (default 60);
#   - peak resident memory (VmHWM) of each process.
# Figures go to $WAVELON_BENCH_RESULTS/ui_player.txt; nothing is asserted.
set -u
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/media.sh"

seconds=${BENCH_SECONDS:-60}
starts=${BENCH_STARTS:-5}
results=${WAVELON_BENCH_RESULTS:-$WAVELON_BUILD_DIR/bench-results}
player="$WAVELON_BUILD_DIR/app/wavelon"
first_paint="$WAVELON_BUILD_DIR/bench/ui/bench_first_paint"
mkdir -p "$results"
out="$results/ui_player.txt"

session_init
session_start_xvfb 1024x768x24
session_start_pulse
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8

song="$SESSION_DIR/song.mp3"
media_tone "$song" $((seconds + 20)) 440 || session_fail "no media"
album="$SESSION_DIR/bench.wvl"
printf '%s\r\n%s\r\n' "$SESSION_DIR" song.mp3 >"$album"

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }
# percent of one core that process $1 used over $seconds
cpu_percent() {
    local before after
    before=$(cpu_ticks "$1")
    sleep "$seconds"
    after=$(cpu_ticks "$1")
    awk -v b="$before" -v a="$after" -v t="$ticks" -v s="$seconds" \
        'BEGIN { printf "%.2f", 100 * (a - b) / t / s }'
}
stop_pid() { kill "$1" 2>/dev/null; wait "$1" 2>/dev/null; }

# start-up, several cold-ish starts of the real program
mapped_all=() painted_all=()
for ((i = 0; i < starts; i++)); do
    read -r pid mapped painted < <("$first_paint" "$player")
    mapped_all+=("$mapped") painted_all+=("$painted")
    stop_pid "$pid"
    sleep 0.3
done
# the bare playbin's start-up beside it: exec to its stream reaching the sound server
sink_input() { [[ -n "$(pactl list short sink-inputs 2>/dev/null)" ]]; }
playbin_all=()
for ((i = 0; i < starts; i++)); do
    begin=$(date +%s.%N)
    gst-launch-1.0 -q playbin uri="file://$song" >/dev/null 2>&1 &
    bare=$!
    while ! sink_input; do sleep 0.005; done
    playbin_all+=("$(awk -v b="$begin" -v e="$(date +%s.%N)" 'BEGIN { printf "%.4f", e - b }')")
    stop_pid "$bare"
    while sink_input; do sleep 0.01; done
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# the player playing the album, opened through its own dialog
"$player" >"$SESSION_DIR/player.log" 2>&1 &
pid=$!
session_track "$pid"
session_wait_for 10 xdotool search --onlyvisible --name '^Wavelon$' || session_fail "no main window"
wid=$(xdotool search --onlyvisible --name '^Wavelon$' | head -n1)
xdotool mousemove --window "$wid" 163 122 click 1
session_wait_for 10 xdotool search --onlyvisible --name 'Wavelon 연주리스트 열기' || session_fail "no dialog"
sleep 0.3
xdotool type --delay 5 "$album"
xdotool key Return
xdotool mousemove 900 700  # off the window: no hover or tooltip work while measuring
sleep 2
player_cpu=$(cpu_percent "$pid")
player_peak=$(peak_kib "$pid")
stop_pid "$pid"

# the bare playbin on the same file and sink
gst-launch-1.0 -q playbin uri="file://$song" >"$SESSION_DIR/playbin.log" 2>&1 &
bare=$!
session_track "$bare"
sleep 2
bare_cpu=$(cpu_percent "$bare")
bare_peak=$(peak_kib "$bare")
stop_pid "$bare"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
{
    echo "player start-up, $starts starts (s from exec): mapped $(median "${mapped_all[@]}") painted $(median "${painted_all[@]}") (median)"
    echo "  mapped:  ${mapped_all[*]}"
    echo "  painted: ${painted_all[*]}"
    echo "playbin start-up (s from exec to its stream at the sound server): $(median "${playbin_all[@]}") (median of ${playbin_all[*]})"
    echo "CPU while playing ${seconds} s, % of one core: player $player_cpu, playbin $bare_cpu, ratio $(ratio "$player_cpu" "$bare_cpu")"
    echo "peak memory (VmHWM KiB): player $player_peak, playbin $bare_peak, ratio $(ratio "$player_peak" "$bare_peak")"
} | tee "$out"
