#!/bin/bash
# An album of three files whose middle one is missing, played by the real player: the
# first and the third are heard, and between them the title label names the missing
# file and says it cannot be played.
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
MEDIA_TITLE="tone one" media_tone "$media/one.wav" 3 440 || session_fail "no tone"
MEDIA_TITLE="tone three" media_tone "$media/three.wav" 4 660 || session_fail "no tone"
album="$SESSION_DIR/gap.wvl"
printf '%s\r\n%s\r\n%s\r\n%s\r\n%s\r\n%s\r\n' "$media" one.wav "$media" two.wav "$media" three.wav >"$album"

player_start

session_record_start "$SESSION_DIR/first.wav"
player_open_album "$album"

accessibility_wait_labels 20 "곡 명 - tone one" "two.wav 파일을 연주할 수 없습니다" \
    2>"$SESSION_DIR/labels-first.log" || {
    cat "$SESSION_DIR/labels-first.log" >&2
    import -window root "$SESSION_DIR/screen.png"
    SESSION_KEEP=1
    session_fail "the label did not name the missing file after the first"
}
session_record_stop
session_record_start "$SESSION_DIR/third.wav"
accessibility_wait_labels 10 "곡 명 - tone three" 2>"$SESSION_DIR/labels-third.log" || {
    cat "$SESSION_DIR/labels-third.log" >&2
    session_fail "the third file did not follow the missing one"
}
sleep 2
session_record_stop
session_log "labels: tone one, then the missing two.wav named, then tone three"

for part in first third; do
    recording="$SESSION_DIR/$part.wav"
    session_wav_is_audible "$recording" 0.05 ||
        session_fail "$part file not heard (rms $(session_wav_rms "$recording"))"
done
first=$(session_wav_frequency "$SESSION_DIR/first.wav" | cut -d. -f1)
third=$(session_wav_frequency "$SESSION_DIR/third.wav" | cut -d. -f1)
((first > 396 && first < 484)) || session_fail "first recording is about $first Hz, not 440"
((third > 594 && third < 726)) || session_fail "third recording is about $third Hz, not 660"
session_log "heard: the first (about $first Hz), then the third (about $third Hz)"
