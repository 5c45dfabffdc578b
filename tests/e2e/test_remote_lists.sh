#!/bin/bash
# Remote lists and HLS radio against servers started here: the player is given a PLS and
# an M3U fetched over http, each naming a station of a streaming server, and an HLS
# stream (ffmpeg's segments served over http). Each plays, heard and named. A station whose
# playlist names a local FIFO fails with its text and never opens it.
set -u
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/media.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/accessibility.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/radio.sh"

session_init
session_start_xvfb 800x600x24
session_start_pulse
session_start_accessibility
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/player.sh"

radio_start_server
radio_feed live.mp3 "Radio Wavelon" 440
radio_feed live.ogg "Radio Ogg" 660
radio_song live.mp3 "First Song"
radio_song live.ogg "Ogg Song"

served="$SESSION_DIR/served"
mkdir -p "$served/lists" "$served/hls"
ffmpeg -nostdin -hide_banner -loglevel error -re \
    -f lavfi -i "aevalsrc=0.5*sin(2*PI*880*t)|0.5*sin(2*PI*880*t):s=44100" \
    -c:a aac -b:a 96k -f hls -hls_time 1 -hls_list_size 6 -hls_flags delete_segments \
    "$served/hls/live.m3u8" >"$SESSION_DIR/hls.log" 2>&1 &
session_track $!
hls_ready() { [[ $(grep -c '^live[0-9]*\.ts$' "$served/hls/live.m3u8" 2>/dev/null) -ge 3 ]]; }
session_wait_for 15 hls_ready || { cat "$SESSION_DIR/hls.log" >&2; session_fail "no HLS stream"; }
radio_serve_folder "$served"
base="http://127.0.0.1:$HTTP_PORT"

printf '[playlist]\r\nNumberOfEntries=1\r\nFile1=http://127.0.0.1:%s/live.mp3\r\n' "$RADIO_PORT" >"$served/lists/radio.pls"
# the list names itself too: that entry stops there
printf '#EXTM3U\n#EXTINF:-1,Ogg\nhttp://127.0.0.1:%s/live.ogg\nradio.m3u\n' "$RADIO_PORT" >"$served/lists/radio.m3u"

labels() {
    local seconds=$1 what=$2; shift 2
    accessibility_wait_labels "$seconds" "$@" 2>"$SESSION_DIR/labels.log" || {
        cat "$SESSION_DIR/labels.log" >&2
        grep -v '^label' "$SESSION_DIR/player.log" >&2
        SESSION_KEEP=1
        session_fail "$what"
    }
}
heard() {
    local recording=$1 low=$2 high=$3 frequency
    session_wav_is_audible "$recording" 0.05 || session_fail "$recording not heard (rms $(session_wav_rms "$recording"))"
    frequency=$(session_wav_frequency "$recording" | cut -d. -f1)
    ((frequency > low && frequency < high)) || session_fail "$recording is about $frequency Hz"
}

player_start "$base/lists/radio.pls" "$base/lists/radio.m3u" "$base/hls/live.m3u8"

session_record_start "$SESSION_DIR/pls.wav"
labels 20 "the station of the remote PLS does not show" "곡 명 - First Song  [방송국:Radio Wavelon]"
sleep 1.5
session_record_stop
heard "$SESSION_DIR/pls.wav" 396 484
session_log "the remote PLS's station plays with its name"

mpris org.mpris.MediaPlayer2.Player.Next >/dev/null
session_record_start "$SESSION_DIR/m3u.wav"
labels 15 "the station of the remote M3U does not show" "곡 명 - Ogg Song  [방송국:Radio Ogg]"
sleep 1.5
session_record_stop
heard "$SESSION_DIR/m3u.wav" 594 726
session_log "the remote M3U's station plays with its name"

# three entries: the M3U's reference to itself added nothing
mpris org.mpris.MediaPlayer2.Player.Next >/dev/null
session_record_start "$SESSION_DIR/hls.wav"
labels 20 "the HLS stream does not show as a station" "곡 명 - 3. live.m3u8  [방송국:127.0.0.1:$HTTP_PORT]"
sleep 2
session_record_stop
heard "$SESSION_DIR/hls.wav" 792 968
session_log "the HLS stream plays as one station"
grep -q "/lists/radio.m3u" "$SESSION_DIR/http.log" || session_fail "the M3U was not fetched"
(($(grep -c "GET /lists/radio.m3u" "$SESSION_DIR/http.log") == 1)) || session_fail "the M3U was fetched again"

# a remote playlist may not lead to this machine's files: the FIFO is never opened (its
# writer would get through), the station fails naming itself and the player answers
mkfifo "$SESSION_DIR/segment.fifo"
(timeout 30 bash -c "echo x >'$SESSION_DIR/segment.fifo'" && touch "$SESSION_DIR/fifo-opened") &
writer=$!
mkdir -p "$served/evil"
printf '#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\nfile://%s\n#EXT-X-ENDLIST\n' \
    "$SESSION_DIR/segment.fifo" >"$served/evil/live.m3u8"
mpris org.mpris.MediaPlayer2.Player.OpenUri "string:$base/evil/live.m3u8" >/dev/null
labels 20 "a playlist naming a local file does not fail the station" "$base/evil/live.m3u8 방송에 연결할 수 없습니다"
[[ -e "$SESSION_DIR/fifo-opened" ]] && session_fail "the station's local segment was opened"
mpris org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player string:PlaybackStatus |
    grep -q '"' || session_fail "the player does not answer after the refused station"
kill "$writer" 2>/dev/null
session_log "a station leading to a local file fails and opens nothing"

# a named list the server does not have is listed itself, and playing it says so
mpris org.mpris.MediaPlayer2.Player.OpenUri "string:$base/lists/gone.pls" >/dev/null
labels 20 "a list that never came does not fail in the list" "$base/lists/gone.pls 방송에 연결할 수 없습니다"
session_log "a list that never came is listed and fails when played"
kill -0 "$player" || session_fail "the player ended"
