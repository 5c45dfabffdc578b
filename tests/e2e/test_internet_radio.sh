#!/bin/bash
# Internet radio against real servers started here: a streaming server fed with an MP3
# and an Ogg stream whose songs change, and a plain HTTP server serving an MP3 file.
# The player, started with a PLS of one station and a RealMedia metafile that lists the
# other, plays each: heard, its station and
# each new song in the title label, the time counting, no length and a progress bar
# that stays empty and takes no click. The served file plays to its end and the list
# goes on; a missing URL fails cleanly; a station that is gone for a moment plays on;
# a stopped server leads to the retries and then to the text that names the stream.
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
mp3="http://127.0.0.1:$RADIO_PORT/live.mp3"
ogg="http://127.0.0.1:$RADIO_PORT/live.ogg"
radio_feed live.mp3 "Radio Wavelon" 440
radio_feed live.ogg "Radio Ogg" 660
radio_song live.mp3 "First Song"
radio_song live.ogg "Ogg Song"

media="$SESSION_DIR/served"
mkdir -p "$media"
MEDIA_TITLE="tone served" media_tone "$media/served.mp3" 3 550 || session_fail "no tone"
radio_serve_folder "$media"
served="http://127.0.0.1:$HTTP_PORT/served.mp3"
missing="http://127.0.0.1:$HTTP_PORT/nothing.mp3"

printf '[playlist]\r\nNumberOfEntries=1\r\nFile1=%s\r\nTitle1=Wavelon\r\n' "$mp3" >"$SESSION_DIR/radio.pls"
media_metafile "$SESSION_DIR/station.ram" "$ogg"

position() {
    mpris org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player string:Position |
        awk '/int64/ { print int($3 / 1000) }'
}
labels() {
    local seconds=$1 what=$2; shift 2
    accessibility_wait_labels "$seconds" "$@" 2>"$SESSION_DIR/labels.log" || {
        cat "$SESSION_DIR/labels.log" >&2
        grep -v '^label' "$SESSION_DIR/player.log" >&2
        import -window root "$SESSION_DIR/screen.png"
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

player_start "$SESSION_DIR/radio.pls" "$SESSION_DIR/station.ram"

session_record_start "$SESSION_DIR/mp3.wav"
labels 15 "the MP3 station's song and name do not show" "곡 명 - First Song  [방송국:Radio Wavelon]"
radio_song live.mp3 "Second Song"
labels 10 "the MP3 station's next song does not show" "곡 명 - Second Song  [방송국:Radio Wavelon]"
session_record_stop
heard "$SESSION_DIR/mp3.wav" 396 484
session_log "the MP3 station is heard, with its name and each song"

# the time counts, the length is none, the bar stays empty and a click on it moves nothing
first=$(position)
xdotool mousemove --window "$wid" 200 95 click 1
sleep 1.2
second=$(position)
((second > first + 700)) || session_fail "the time does not count on: $first ms, then $second ms"
mpris org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player string:Metadata |
    grep -A1 '"mpris:length"' | grep -q 'int64 [1-9]' && session_fail "a stream has a length"
import -window "$wid" "$SESSION_DIR/window.png"
bar=$(convert "$SESSION_DIR/window.png" -format '%[hex:u.p{20,95}]' info:)
[[ "${bar:0:6}" == "80FFFF" ]] || session_fail "the progress bar is not empty: $bar"
session_log "the time counts ($first ms, then $second ms), no length, the bar stays empty"

mpris org.mpris.MediaPlayer2.Player.Next >/dev/null
session_record_start "$SESSION_DIR/ogg.wav"
labels 15 "the Ogg station's song and name do not show" "곡 명 - Ogg Song  [방송국:Radio Ogg]"
radio_song live.ogg "Ogg Next"
labels 25 "the Ogg station's next song does not show" "곡 명 - Ogg Next"
session_record_stop
heard "$SESSION_DIR/ogg.wav" 594 726
session_log "the Ogg station is heard, with its name and each song"

# a URL the server does not have fails at once and names itself
mpris org.mpris.MediaPlayer2.Player.OpenUri "string:$missing" >/dev/null
labels 10 "a missing URL does not fail cleanly" "$missing 방송에 연결할 수 없습니다"
session_log "a missing URL fails and names itself"

# a file from a plain HTTP server plays to its end, then the list goes on (to the first
# entry, the MP3 station)
session_record_start "$SESSION_DIR/served.wav"
mpris org.mpris.MediaPlayer2.Player.OpenUri "string:$served" >/dev/null
labels 10 "the served file does not play" "곡 명 - tone served"
sleep 1.5
session_record_stop
heard "$SESSION_DIR/served.wav" 495 605
labels 15 "the list does not go on after the served file" "[방송국:Radio Wavelon]"
session_log "a served MP3 plays to its end and the list goes on"

# the MP3 station gone for a moment: tried again, and back in time it plays on
radio_stop_feed live.mp3
radio_feed live.mp3 "Radio Wavelon" 440
session_wait_for 10 radio_has_listener live.mp3 || session_fail "the player did not come back to the station"
session_record_start "$SESSION_DIR/back.wav"
labels 2 "the station back in time does not play on" "곡 명 - Second Song  [방송국:Radio Wavelon]"
grep -q "방송이 끊겼습니다" "$SESSION_DIR/labels.log" && session_fail "a station back in time failed"
sleep 1.5
session_record_stop
heard "$SESSION_DIR/back.wav" 396 484
session_log "a station back within the retries plays on"

# the server stops: the retries, then the text that names the stream
radio_stop_server
started=$SECONDS
labels 20 "a stopped server does not end in the failure text" "$mp3 방송이 끊겼습니다"
((SECONDS - started >= 4)) || session_fail "the stream failed after $((SECONDS - started)) s, without its retries"
kill -0 "$player" || session_fail "the player ended"
mpris org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player string:CanGoNext |
    grep -q true || session_fail "the player does not answer"
session_log "a stopped server ends the stream after $((SECONDS - started)) s of retries"
