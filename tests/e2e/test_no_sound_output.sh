#!/bin/bash
# The real player started while no sound server runs: the album's file fails with the
# text that there is no sound output (not silent playing), and once the server is up,
# Play plays it through that server.
set -u
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/media.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/accessibility.sh"

session_init
session_start_xvfb 800x600x24
session_start_accessibility
# where session_start_pulse will put its server; nothing answers there yet
export PULSE_SERVER="unix:$SESSION_DIR/pulse/native"
export PULSE_COOKIE="$SESSION_DIR/no-cookie"
: >"$PULSE_COOKIE"
if ! gst-launch-1.0 -v audiotestsrc num-buffers=1 ! autoaudiosink 2>&1 | grep -q 'GstFakeSink'; then
    session_log "skipped: this machine has a sound device of its own besides the server"
    exit 0
fi
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/player.sh"

media="$SESSION_DIR/media"
mkdir -p "$media"
MEDIA_TITLE="tone one" media_tone "$media/one.wav" 3 440 || session_fail "no tone"
album="$SESSION_DIR/one.wvl"
printf '%s\r\n%s\r\n' "$media" one.wav >"$album"

player_start
player_open_album "$album"
accessibility_wait_labels 10 "소리를 낼 장치가 없어 one.wav 파일을 연주할 수 없습니다" \
    2>"$SESSION_DIR/labels-none.log" || {
    cat "$SESSION_DIR/labels-none.log" >&2
    session_fail "no word that there is no sound output"
}
session_log "without a sound server: the label says there is no sound output"

session_start_pulse
session_record_start "$SESSION_DIR/later.wav"
xdotool mousemove --window "$wid" 66 122 sleep 0.05 mousedown 1 sleep 0.05 mouseup 1
accessibility_wait_labels 10 "곡 명 - tone one" 2>"$SESSION_DIR/labels-later.log" || {
    cat "$SESSION_DIR/labels-later.log" >&2
    session_fail "Play did not open the file once the server was up"
}
sleep 2
session_record_stop
session_wav_is_audible "$SESSION_DIR/later.wav" 0.05 ||
    session_fail "not heard through the server (rms $(session_wav_rms "$SESSION_DIR/later.wav"))"
session_log "with the server up, Play is heard through it"
