#!/bin/bash
# Texts of megabytes given to the real player: a WAV file whose title is 4 MB plays
# with its title cut (the sound server keeps the connection and names the stream
# shortly), and a hand-over of an 8 MiB URL is passed over while the file after it
# plays. Throughout, the player answers over the session bus and its anonymous memory
# stays near what it holds with a plain clip. It runs under an address-space limit, so
# a runaway fails the test instead of exhausting the machine.
set -u
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/media.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/accessibility.sh"

session_init
session_start_xvfb 800x600x24
session_start_pulse
# also the private session bus of the media controls and the hand-over
session_start_accessibility
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/player.sh"

# kB of the player's own memory: what it allocated and what it shares with the X server
anon_kb() { awk '/^(RssAnon|RssShmem):/ { kb += $2 } END { print kb }' "/proc/$player/status"; }
answers() {
    timeout 5 dbus-send --session --print-reply --dest=$NAME /org/mpris/MediaPlayer2 \
        org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player \
        string:PlaybackStatus | grep -q '"Playing"'
}
# hands the locations, one a line on stdin, to the running player as a second start
# would, over the bus (an argument of megabytes would not fit on a command line)
hand_over() {
    /usr/bin/python3 -c '
import sys
from gi.repository import Gio, GLib
locations = sys.stdin.read().splitlines()
Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
    "org.mpris.MediaPlayer2.wavelon", "/org/mpris/MediaPlayer2", "org.wavelon.Wavelon", "Open",
    GLib.Variant("(as)", (locations,)), None, Gio.DBusCallFlags.NONE, 20000, None)
'
}

media="$SESSION_DIR/media"
mkdir -p "$media"
MEDIA_TITLE="tone plain" media_tone "$media/plain.wav" 60 440 || session_fail "no tone"
MEDIA_TITLE="tone after" media_tone "$media/after.wav" 60 550 || session_fail "no tone"
# the plain tone with a title of 4 MB in its RIFF INFO list
/usr/bin/python3 - "$media/plain.wav" "$media/huge.wav" <<'EOF' || session_fail "no huge-title file"
import struct, sys
data = open(sys.argv[1], "rb").read()
title = b"huge title " + b"x" * (4 * 1000 * 1000) + b"\0"
info = b"INFO" + b"INAM" + struct.pack("<I", len(title)) + title
chunks, at = [], 12
while at + 8 <= len(data):
    kind, size = data[at:at + 4], struct.unpack("<I", data[at + 4:at + 8])[0]
    if kind != b"LIST":
        chunks.append(data[at:at + 8 + size + (size & 1)])
    at += 8 + size + (size & 1)
body = b"WAVE" + chunks[0] + b"LIST" + struct.pack("<I", len(info)) + info + b"".join(chunks[1:])
open(sys.argv[2], "wb").write(b"RIFF" + struct.pack("<I", len(body)) + body)
EOF

# four times what the player maps (about 0.5 GiB of address space), far below the
# memory a runaway would take
(session_limit_memory 2048 && exec "$PLAYER" "$media/plain.wav") >"$SESSION_DIR/player.log" 2>&1 &
player=$!
session_track "$player"
session_wait_for 20 has_main_window || session_fail "no main window"
wid=$(main_window)
accessibility_wait_labels 20 "곡 명 - tone plain" 2>"$SESSION_DIR/labels-plain.log" ||
    session_fail "the plain clip did not play: $(tail -n3 "$SESSION_DIR/labels-plain.log")"
session_wait_for 10 answers || session_fail "no answer on the bus while the plain clip plays"
floor=$(anon_kb)
session_log "plain clip: ${floor} kB anonymous"

echo "file://$media/huge.wav" | hand_over || session_fail "no hand-over"
accessibility_wait_labels 20 "곡 명 - huge title xxxx" 2>"$SESSION_DIR/labels-huge.log" || {
    tail -n3 "$SESSION_DIR/labels-huge.log" >&2
    session_fail "the file with a huge title did not play"
}
grep -q "소리를 낼 장치가 없어" "$SESSION_DIR/labels-huge.log" &&
    session_fail "the sound server dropped the player over the huge title"
name=$(pactl list sink-inputs | sed -n 's/^\s*media.name = "\(.*\)"$/\1/p' | grep '^huge title' | head -n1)
[[ -n "$name" ]] || session_fail "no stream named after the huge title: $(pactl list sink-inputs)"
((${#name} <= 300)) || session_fail "the stream's name is ${#name} characters long"
# the marquee scrolls the caption on while the title shows
caption=$(xdotool getwindowname "$wid")
caption_moved() { [[ "$(xdotool getwindowname "$wid")" != "$caption" ]]; }
session_wait_for 10 caption_moved || session_fail "the caption does not scroll"
session_wait_for 10 answers || session_fail "no answer on the bus while the huge title shows"
huge=$(anon_kb)
session_log "huge title: ${huge} kB anonymous, stream named in ${#name} characters"
# the sanitizer keeps freed memory in quarantine, so only a plain build's figure counts
bounded() { [[ -n "${WAVELON_SANITIZED:-}" ]] || (($1 < floor + 60 * 1024)); }
bounded "$huge" || session_fail "a huge title takes $((huge - floor)) kB more than a plain clip"

{
    printf 'http://radio.example/'
    head -c $((8 * 1024 * 1024)) /dev/zero | tr '\0' u
    printf '\nfile://%s\n' "$media/after.wav"
} | hand_over || session_fail "no hand-over of the 8 MiB URL"
accessibility_wait_labels 20 "곡 명 - tone after" 2>"$SESSION_DIR/labels-after.log" || {
    tail -n3 "$SESSION_DIR/labels-after.log" >&2
    session_fail "the file handed over after an 8 MiB URL did not play"
}
session_wait_for 10 answers || session_fail "no answer on the bus after the 8 MiB URL"
after=$(anon_kb)
session_log "8 MiB URL passed over: ${after} kB anonymous, $(grep VmPeak "/proc/$player/status")"
bounded "$after" || session_fail "an 8 MiB URL takes $((after - floor)) kB more than a plain clip"
kill -0 "$player" 2>/dev/null || session_fail "the player died"
