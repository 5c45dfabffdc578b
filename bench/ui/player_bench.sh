#!/bin/bash
# The whole player beside a bare `gst-launch-1.0 playbin` on the same file, in the same
# run, under a private X server and a PulseAudio null sink, pair by pair
# (BENCH_RUNS pairs, default 3; figures are medians and per-pair ratios):
#   - start-up: exec to the first mapped and first painted main window, the player's own
#     start-up phases (WAVELON_STARTUP_TRACE), and the bare playbin's exec to its stream
#     reaching the sound server;
#   - CPU (% of one core over BENCH_SECONDS, default 20) and peak memory while playing
#     MP3, WMA and MIDI (BENCH_TYPES, default "mp3 wma mid"): anonymous plus shared memory
#     (RssAnon + RssShmem, sampled every 0.1 s), the figure that counts, and resident-set
#     size (VmHWM), reported only: most of it is clean file pages the kernel takes back;
#     what the player started (its probe process) counts with it, but for VmHWM;
#   - idle with the window shown: CPU, wake-ups (context switches of all threads) per
#     second and anonymous plus shared memory at its peak;
#   - the silent gap between two clips of an album (WAV, MP3, MIDI), recorded from the null
#     sink's monitor, beside `gst-play-1.0 --gapless` on the same two files.
# Other players found installed (BENCH_PEERS, default "audacious qmmp mpv"; empty for none)
# run in the same pairs: start-up to their first painted window, playing the same files,
# idle and the same gap, each with its own fresh settings folder and the same sound font.
# BENCH_PARTS picks the parts to run (default "startup play idle gap").
# Figures go to $WAVELON_BENCH_RESULTS/ui_player.txt; nothing is asserted.
set -u
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/media.sh"

seconds=${BENCH_SECONDS:-20}
runs=${BENCH_RUNS:-3}
starts=${BENCH_STARTS:-5}
gap_types=${BENCH_GAP_TYPES:-wav mp3 mid}
types=${BENCH_TYPES:-mp3 wma mid}
results=${WAVELON_BENCH_RESULTS:-$WAVELON_BUILD_DIR/bench-results}
player="$WAVELON_BUILD_DIR/app/wavelon"
first_paint="$WAVELON_BUILD_DIR/bench/ui/bench_first_paint"
mkdir -p "$results"
out="$results/ui_player.txt"

session_init
session_start_xvfb 1024x768x24
session_start_pulse
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8

media="$SESSION_DIR/media"
mkdir -p "$media"
for type in $types; do
    media_tone "$media/song.$type" $((seconds + 20)) 440 || session_fail "no $type media"
done
for type in $gap_types; do
    media_tone "$media/first.$type" 2 440 || session_fail "no $type media"
    media_tone "$media/second.$type" 2 660 || session_fail "no $type media"
done

peers=()
for peer in ${BENCH_PEERS-audacious qmmp mpv}; do command -v "$peer" >/dev/null && peers+=("$peer"); done
peer_home="$SESSION_DIR/peer-home"
mkdir -p "$peer_home/.config/audacious"
# the synthesizer of the first peer is given the font the player uses
printf '[amidiplug]\nfsyn_soundfont_file=%s\n' "$(ls /usr/share/sounds/sf2/FluidR3_GM.sf2 \
    /usr/share/sounds/sf2/default-GM.sf2 2>/dev/null | head -n1)" >"$peer_home/.config/audacious/config"
# Starts peer $1 on the files after it, in the background; $! is the peer
start_peer() {
    local peer=$1; shift
    case "$peer" in
        mpv) set -- --no-video --no-terminal --gapless-audio=yes "$@" ;;
    esac
    HOME="$peer_home" XDG_CONFIG_HOME="$peer_home/.config" "$peer" "$@" >>"$SESSION_DIR/peer.log" 2>&1 &
}
has_window() { [[ "$1" != mpv ]]; }

# per thread: its id and nanoseconds on a CPU (schedstat: clock ticks would round a 20 s run
# of a player at 1 % to ±5 %)
# Process $1 and every process it started (the player's probe): the system pays for all.
family() {
    local child
    echo "$1"
    for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do family "$child"; done
}
thread_times() {
    local task
    for task in $(for pid in $(family "$1"); do echo /proc/"$pid"/task/*; done); do
        awk -v t="${task##*/}" 'FNR == 1 { ns = $1 } END { print t, ns }' "$task/schedstat" 2>/dev/null
    done
}
peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }
anon_kib() {
    local pid statuses=()
    for pid in $(family "$1"); do statuses+=("/proc/$pid/status"); done
    awk '/^(RssAnon|RssShmem):/ { n += $2 } END { print n + 0 }' "${statuses[@]}" 2>/dev/null
}
# Samples the anonymous plus shared memory of process $1 every 0.1 s into file $2, which
# holds the peak so far; $! is the sampler (stop it with stop_pid)
sample_anon_peak() {
    local pid=$1 file=$2
    echo 0 >"$file"
    (
        peak=0
        while kill -0 "$pid" 2>/dev/null; do
            now=$(anon_kib "$pid")
            if ((${now:-0} > peak)); then peak=$now; echo "$peak" >"$file.new" && mv "$file.new" "$file"; fi
            sleep 0.1
        done
    ) &
}
switches() {
    local pid
    for pid in $(family "$1"); do cat /proc/"$pid"/task/*/status 2>/dev/null; done |
        awk '/ctxt_switches/ { n += $2 } END { print n + 0 }'
}
# CPU (% of one core) and wake-ups per second of process $1 over $seconds; a thread that
# began meanwhile counts from its start, one that ended is left out
cpu_and_wakeups() {
    local before after switched_before switched_after
    before=$(thread_times "$1") switched_before=$(switches "$1")
    sleep "$seconds"
    after=$(thread_times "$1") switched_after=$(switches "$1")
    awk -v s="$seconds" -v sb="$switched_before" -v sa="$switched_after" \
        'NR == FNR { b[$1] = $2; next } { ns += $2 - b[$1] }
         END { printf "%.3f %.1f\n", 100 * ns / 1e9 / s, (sa - sb) / s }' \
        <(printf '%s\n' "$before") <(printf '%s\n' "$after")
}
stop_pid() { kill "$1" 2>/dev/null; wait "$1" 2>/dev/null; }
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
part() { [[ " ${BENCH_PARTS:-startup play idle gap} " == *" $1 "* ]]; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
sink_input() { [[ -n "$(pactl list short sink-inputs 2>/dev/null)" ]]; }
wait_silent_sink() { session_wait_for 5 bash -c '[[ -z "$(pactl list short sink-inputs 2>/dev/null)" ]]'; }

album_of() {
    local album="$SESSION_DIR/album-$RANDOM.wvl" path
    : >"$album"
    for path in "$@"; do printf '%s\r\n%s\r\n' "$(dirname "$path")" "$(basename "$path")" >>"$album"; done
    echo "$album"
}

# Starts the player and opens an album through its own dialog; prints the pid.
start_player_with() {
    local album=$1 wid
    "$player" >>"$SESSION_DIR/player.log" 2>&1 &
    local pid=$!
    session_wait_for 10 xdotool search --onlyvisible --name '^Wavelon$' || session_fail "no main window"
    wid=$(xdotool search --onlyvisible --name '^Wavelon$' | head -n1)
    if [[ -n "$album" ]]; then
        xdotool mousemove --window "$wid" 163 122 click 1
        session_wait_for 10 xdotool search --onlyvisible --name 'Wavelon 연주리스트 열기' ||
            session_fail "no dialog"
        sleep 0.3
        xdotool type --delay 5 "$album"
        xdotool key Return
    fi
    xdotool mousemove 900 700 # off the window: no hover or tooltip work while measuring
    echo "$pid"
}

if part startup; then
# --- start-up --------------------------------------------------------------------
mapped_all=() painted_all=() playbin_all=()
declare -A peer_painted peer_start_ratio
trace="$SESSION_DIR/startup-trace.txt"
: >"$trace"
for ((i = 0; i < starts; i++)); do
    read -r pid mapped painted < <(WAVELON_STARTUP_TRACE=1 "$first_paint" "$player" 2>>"$trace")
    mapped_all+=("$mapped") painted_all+=("$painted")
    sleep 1 # let work deferred past the first paint finish into the trace
    stop_pid "$pid"
    sleep 0.3
    begin=$(date +%s.%N)
    gst-launch-1.0 -q playbin uri="file://$media/song.${types%% *}" >/dev/null 2>&1 &
    bare=$!
    while ! sink_input && kill -0 "$bare" 2>/dev/null; do sleep 0.005; done
    sink_input || session_fail "the bare playbin did not play song.${types%% *}"
    playbin_all+=("$(awk -v b="$begin" -v e="$(date +%s.%N)" 'BEGIN { printf "%.4f", e - b }')")
    stop_pid "$bare"
    wait_silent_sink
    for peer in "${peers[@]}"; do
        has_window "$peer" || continue
        read -r pid _ painted < <(HOME="$peer_home" XDG_CONFIG_HOME="$peer_home/.config" \
            "$first_paint" "$peer" 2>/dev/null)
        peer_painted[$peer]+="$painted " peer_start_ratio[$peer]+="$(ratio "${painted_all[-1]}" "$painted") "
        sleep 1
        stop_pid "$pid"
        sleep 0.3
    done
done
# phase lines look like "startup <phase> <ms>"; median of each phase over the starts
phases=""
for phase in $(awk '$1 == "startup" && !seen[$2]++ { print $2 }' "$trace"); do
    phases+=$(printf '  %-28s %s ms' "$phase" "$(median $(awk -v p="$phase" '$1 == "startup" && $2 == p { print $3 }' "$trace"))")$'\n'
done

fi

if part play; then
# --- playing, pair by pair ------------------------------------------------------
declare -A player_cpu player_peak bare_cpu bare_peak cpu_ratios
declare -A player_anon bare_anon anon_ratios
declare -A peer_cpu peer_peak peer_anon peer_cpu_ratio
for type in $types; do
    album=$(album_of "$media/song.$type")
    for ((i = 0; i < runs; i++)); do
        pid=$(start_player_with "$album")
        sample_anon_peak "$pid" "$SESSION_DIR/anon"
        sampler=$!
        sleep 3
        read -r cpu _ < <(cpu_and_wakeups "$pid")
        peak=$(peak_kib "$pid")
        stop_pid "$sampler"
        anon=$(cat "$SESSION_DIR/anon")
        stop_pid "$pid"
        wait_silent_sink
        gst-launch-1.0 -q playbin uri="file://$media/song.$type" >/dev/null 2>&1 &
        bare=$!
        sample_anon_peak "$bare" "$SESSION_DIR/anon"
        sampler=$!
        sleep 3
        read -r bcpu _ < <(cpu_and_wakeups "$bare")
        bpeak=$(peak_kib "$bare")
        stop_pid "$sampler"
        banon=$(cat "$SESSION_DIR/anon")
        stop_pid "$bare"
        wait_silent_sink
        player_cpu[$type]+="$cpu " player_peak[$type]+="$peak " player_anon[$type]+="$anon "
        bare_cpu[$type]+="$bcpu " bare_peak[$type]+="$bpeak " bare_anon[$type]+="$banon "
        cpu_ratios[$type]+="$(ratio "$cpu" "$bcpu") " anon_ratios[$type]+="$(ratio "$anon" "$banon") "
        for peer in "${peers[@]}"; do
            start_peer "$peer" "$media/song.$type"
            bare=$!
            sample_anon_peak "$bare" "$SESSION_DIR/anon"
            sampler=$!
            sleep 3
            if sink_input && kill -0 "$bare" 2>/dev/null; then
                read -r pcpu _ < <(cpu_and_wakeups "$bare")
                ppeak=$(peak_kib "$bare")
                stop_pid "$sampler"
                peer_cpu[$peer.$type]+="$pcpu " peer_peak[$peer.$type]+="$ppeak "
                peer_anon[$peer.$type]+="$(cat "$SESSION_DIR/anon") "
                peer_cpu_ratio[$peer.$type]+="$(ratio "$pcpu" "$bcpu") "
            fi
            stop_pid "$sampler"
            stop_pid "$bare"
            wait_silent_sink
        done
    done
done

fi

if part idle; then
# --- idle with the window shown ---------------------------------------------------
idle_cpu=() idle_wakeups=() idle_anon=()
declare -A peer_idle peer_idle_wakeups
for ((i = 0; i < runs; i++)); do
    pid=$(start_player_with "")
    sample_anon_peak "$pid" "$SESSION_DIR/anon"
    sampler=$!
    sleep 2
    read -r cpu wakeups < <(cpu_and_wakeups "$pid")
    stop_pid "$sampler"
    idle_cpu+=("$cpu") idle_wakeups+=("$wakeups") idle_anon+=("$(cat "$SESSION_DIR/anon")")
    stop_pid "$pid"
    for peer in "${peers[@]}"; do
        has_window "$peer" || continue
        start_peer "$peer"
        pid=$!
        sleep 2
        read -r cpu wakeups < <(cpu_and_wakeups "$pid")
        peer_idle[$peer]+="$cpu " peer_idle_wakeups[$peer]+="$wakeups "
        stop_pid "$pid"
    done
done

fi

if part gap; then
# --- silent gap between two clips ------------------------------------------------
# longest run under 1 % of full scale between the first and the last sound, in ms
longest_gap_ms() {
    sox "$1" -t dat -r 44100 -c 1 - remix 1 2>/dev/null | awk '
        /^;/ { next }
        { x = $2 < 0 ? -$2 : $2
          if (x >= 0.01) { if (heard && quiet > longest) longest = quiet; heard = 1; quiet = 0 }
          else if (heard) quiet++ }
        END { printf "%.1f", 1000 * longest / 44100 }'
}
declare -A player_gap bare_gap peer_gap
for type in $gap_types; do
    album=$(album_of "$media/first.$type" "$media/second.$type")
    for ((i = 0; i < runs; i++)); do
        session_record_start "$SESSION_DIR/gap-player.wav"
        pid=$(start_player_with "$album")
        sleep 6
        stop_pid "$pid"
        session_record_stop
        player_gap[$type]+="$(longest_gap_ms "$SESSION_DIR/gap-player.wav") "
        if command -v gst-play-1.0 >/dev/null; then
            session_record_start "$SESSION_DIR/gap-bare.wav"
            gst-play-1.0 -q --gapless --no-interactive "$media/first.$type" "$media/second.$type" \
                >/dev/null 2>&1
            session_record_stop
            bare_gap[$type]+="$(longest_gap_ms "$SESSION_DIR/gap-bare.wav") "
        fi
        wait_silent_sink
        for peer in "${peers[@]}"; do
            session_record_start "$SESSION_DIR/gap-peer.wav"
            start_peer "$peer" "$media/first.$type" "$media/second.$type"
            pid=$!
            sleep 6
            stop_pid "$pid"
            session_record_stop
            session_wav_is_audible "$SESSION_DIR/gap-peer.wav" &&
                peer_gap[$peer.$type]+="$(longest_gap_ms "$SESSION_DIR/gap-peer.wav") "
            wait_silent_sink
        done
    done
done

fi

# shellcheck disable=SC2086 # the lists are space-separated numbers
{
    if part startup; then
    echo "start-up, $starts starts (s from exec, median): mapped $(median "${mapped_all[@]}") painted $(median "${painted_all[@]}")"
    echo "  painted: ${painted_all[*]}"
    echo "  bare playbin to the sound server: $(median "${playbin_all[@]}") (${playbin_all[*]})"
    if [[ -n "$phases" ]]; then
        echo "  the player's phases (ms from exec, median):"
        echo "$phases"
    fi
    for peer in "${peers[@]}"; do
        has_window "$peer" &&
        echo "  $peer painted: $(median ${peer_painted[$peer]:-}) (${peer_painted[$peer]:-none}), player / $peer per start: $(median ${peer_start_ratio[$peer]:-}) (${peer_start_ratio[$peer]:-})"
    done
    fi
    if part play; then
    for type in $types; do
        echo "$type playing, $runs pairs of $seconds s:"
        echo "  CPU % of a core: player $(median ${player_cpu[$type]}) playbin $(median ${bare_cpu[$type]})" \
            "ratio $(median ${cpu_ratios[$type]}) (pairs: ${cpu_ratios[$type]})"
        echo "  anonymous+shared peak MiB: player $(mib "$(median ${player_anon[$type]})") playbin $(mib "$(median ${bare_anon[$type]})")" \
            "ratio $(median ${anon_ratios[$type]}) (pairs: ${anon_ratios[$type]})"
        echo "  resident peak MiB (VmHWM, reported only): player $(mib "$(median ${player_peak[$type]})") playbin $(mib "$(median ${bare_peak[$type]})")"
        for peer in "${peers[@]}"; do
            if [[ -z "${peer_cpu[$peer.$type]:-}" ]]; then
                echo "  $peer: did not play it"
                continue
            fi
            echo "  $peer: CPU $(median ${peer_cpu[$peer.$type]}) ratio to playbin $(median ${peer_cpu_ratio[$peer.$type]})" \
                "(pairs: ${peer_cpu_ratio[$peer.$type]}), anonymous+shared peak MiB $(mib "$(median ${peer_anon[$peer.$type]})")," \
                "resident peak MiB $(mib "$(median ${peer_peak[$peer.$type]})")"
        done
    done
    fi
    if part idle; then
    echo "idle with the window shown, $runs runs of $seconds s: CPU $(median "${idle_cpu[@]}") % (${idle_cpu[*]}), wake-ups $(median "${idle_wakeups[@]}")/s (${idle_wakeups[*]})," \
        "anonymous+shared peak MiB $(mib "$(median "${idle_anon[@]}")")"
    for peer in "${peers[@]}"; do
        has_window "$peer" &&
        echo "  $peer: CPU $(median ${peer_idle[$peer]}) % (${peer_idle[$peer]}), wake-ups $(median ${peer_idle_wakeups[$peer]})/s"
    done
    fi
    part gap &&
    for type in $gap_types; do
        echo "gap between two $type clips, ms (median): player $(median ${player_gap[$type]}) (${player_gap[$type]})" \
            "gst-play --gapless $(median ${bare_gap[$type]:-n/a}) (${bare_gap[$type]:-not installed})"
        for peer in "${peers[@]}"; do
            echo "  $peer: $(median ${peer_gap[$peer.$type]:-n/a}) (${peer_gap[$peer.$type]:-did not play them})"
        done
    done
} | tee "$out"
