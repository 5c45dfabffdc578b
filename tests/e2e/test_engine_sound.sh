#!/usr/bin/env bash
# Sound really comes out: every file type the player lists is played by the engine
# through its default output into a private PulseAudio null sink, recorded from the
# sink's monitor and checked for level (and, for the plain tones, pitch). The formats
# beyond the listed types (FLAC, Ogg Vorbis, Opus, AAC in M4A) carry tags that must be
# read back, and a bit rate that is their file's average.
set -euo pipefail

: "${WAVELON_BUILD_DIR:?}" "${WAVELON_SOURCE_DIR:?}"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/media.sh"

player="$WAVELON_BUILD_DIR/tests/engine/engine_play"
[[ -x "$player" ]] || session_fail "no $player"

session_init
session_start_pulse

media="$SESSION_DIR/media"
mkdir -p "$media"
for extension in mp3 mp2 mp1 wma wav rm ra mid rmi; do
    media_tone "$media/tone.$extension" 1.5 440 || session_fail "cannot make a .$extension tone"
done
for extension in flac ogg opus m4a; do
    MEDIA_TITLE="톤 $extension" MEDIA_ARTIST="artist $extension" media_tone "$media/tone.$extension" 1.5 440 ||
        session_fail "cannot make a .$extension tone"
done
media_tone_rm144 "$media/tone-144.rm" 1.5 440 || session_fail "cannot make a 14.4 .rm tone"
media_metafile "$media/list.ram" "rtsp://example.invalid/x.rm" "tone.mp3"
media_metafile "$media/list.rmm" "tone.wma"

# pitch of the plain tones; layer I puts its tone at a fixed 750 Hz; MIDI chords and
# the 8 kHz RealAudio 1.0 coding are beyond sox's rough estimate
declare -A pitch=([mp3]=440 [mp2]=440 [wma]=440 [wav]=440 [rm]=440 [mp1]=750 [ram]=440 [rmm]=440
    [flac]=440 [ogg]=440 [opus]=440 [m4a]=440)

failures=0
for file in "$media"/tone* "$media"/list.ram "$media"/list.rmm; do
    name=$(basename "$file")
    extension=${name##*.}
    recording="$SESSION_DIR/$name.wav"
    session_record_start "$recording"
    if ! "$player" "$file" >"$SESSION_DIR/$name.log" 2>&1; then
        session_record_stop
        session_log "$name: $(cat "$SESSION_DIR/$name.log")"
        failures=$((failures + 1))
        continue
    fi
    session_record_stop
    rms=$(session_wav_rms "$recording")
    frequency=$(session_wav_frequency "$recording")
    session_log "$name: rms $rms, about $frequency Hz; $(head -n1 "$SESSION_DIR/$name.log")"
    if ! session_wav_is_audible "$recording" 0.05; then
        session_log "FAIL $name: silent (rms $rms)"
        failures=$((failures + 1))
    elif [[ -n "${pitch[$extension]:-}" ]] &&
        ! awk -v f="$frequency" -v p="${pitch[$extension]}" 'BEGIN { exit !(f > p * 0.9 && f < p * 1.1) }'; then
        session_log "FAIL $name: about $frequency Hz, expected ${pitch[$extension]}"
        failures=$((failures + 1))
    fi
    case "$extension" in
        flac | ogg | opus | m4a)
            line=$(head -n1 "$SESSION_DIR/$name.log")
            # the average of the whole file, within a tenth
            average=$(awk -v bytes="$(stat -c %s "$file")" 'BEGIN { printf "%d", bytes * 8 / 1.5 }')
            rate=$(sed -n 's/.*: \([0-9]*\) bit\/s.*/\1/p' <<<"$line")
            if ! grep -q "stereo, title \"톤 $extension\", artist \"artist $extension\"" <<<"$line"; then
                session_log "FAIL $name: tags or channels: $line"
                failures=$((failures + 1))
            elif ! awk -v r="$rate" -v a="$average" 'BEGIN { exit !(r > a * 0.9 && r < a * 1.1) }'; then
                session_log "FAIL $name: $rate bit/s, the file's average is $average"
                failures=$((failures + 1))
            fi
            ;;
    esac
done

((failures == 0)) || session_fail "$failures file(s) did not sound right"
session_log "all file types audible"
