#!/bin/bash
# An album of files whose headers or tags give impossible sizes (on which GStreamer's own
# elements abort, read out of bounds, spin or swell), then a good one, played by the
# real player under an address-space limit: it stays alive, names each as damaged and
# passes it over, and the good one is shown and heard.
set -u
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/media.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/accessibility.sh"

session_init
session_start_xvfb 800x600x24
session_start_pulse
session_start_accessibility
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/player.sh"

media="$SESSION_DIR/media"
mkdir -p "$media"
mapfile -t damaged < <("$WAVELON_BUILD_DIR/tests/engine/engine_damaged_media" "$media")
((${#damaged[@]} > 0)) || session_fail "no damaged files"
MEDIA_TITLE="tone good" media_tone "$media/good.wav" 6 440 || session_fail "no tone"
album="$SESSION_DIR/damaged.wvl"
for name in "${damaged[@]}" good.wav; do printf '%s\r\n%s\r\n' "$media" "$name"; done >"$album"

# a demuxer that swells hits the limit instead of the machine's memory
session_limit_memory 4096
player_start
player_open_album "$album"

notices=()
for name in "${damaged[@]}"; do notices+=("손상된 $name 파일을 연주할 수 없습니다"); done
session_record_start "$SESSION_DIR/good.wav"
accessibility_wait_labels $((20 + 3 * ${#damaged[@]})) "${notices[@]}" "곡 명 - tone good" \
    2>"$SESSION_DIR/labels.log" || {
    cat "$SESSION_DIR/labels.log" >&2
    kill -0 "$player" 2>/dev/null || session_fail "the player died: $(tail -n 5 "$SESSION_DIR/player.log")"
    import -window root "$SESSION_DIR/screen.png"
    SESSION_KEEP=1
    session_fail "the damaged files were not each named before the good one played"
}
session_log "labels: each of the ${#damaged[@]} damaged files named, then tone good"
sleep 2
session_record_stop
kill -0 "$player" 2>/dev/null || session_fail "the player died"
recording="$SESSION_DIR/good.wav"
session_wav_is_audible "$recording" 0.05 ||
    session_fail "the good file was not heard (rms $(session_wav_rms "$recording"))"
frequency=$(session_wav_frequency "$recording" | cut -d. -f1)
((frequency > 396 && frequency < 484)) || session_fail "the recording is about $frequency Hz, not 440"
session_log "heard: the good file (about $frequency Hz)"
