#!/bin/bash
# Opening files from outside: the command line starts the player with a file, a second
# start with files hands them to the running player over a private session bus and ends
# at once without a window, a second start without arguments still shows the message,
# the media controls' OpenUri opens a file, each of these shows on the image of the
# command it stands for, and --help and --version answer at once.
set -u
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/media.sh"

session_init
session_start_xvfb 1024x768x24
session_start_pulse
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$SESSION_DIR/bus.address" \
    >"$SESSION_DIR/bus.log" 2>&1 &
session_track $!
session_wait_for 10 test -s "$SESSION_DIR/bus.address" || session_fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$SESSION_DIR/bus.address")
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/player.sh"

root_property() { mpris org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2 "string:$1"; }
box_shown() { xdotool search --name '^Wavelon\(6\.1\.2\)$' >/dev/null 2>&1; }
# by class, not caption: the main window's caption scrolls while a clip plays
player_windows() { xdotool search --onlyvisible --class '^wavelon$' 2>/dev/null | wc -l; }
pixel() { convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -n1; }
# the hover frame's dark bottom line under the image at main window column $1 (ImgS 32,
# ImgPlay 56, ImgN 104), and under no other transport image
framed() {
    local left line
    import -window "$wid" "$SESSION_DIR/look.png" || return 1
    for left in 8 32 56 80 104; do
        line=$(pixel "$SESSION_DIR/look.png" $((left + 10)) 132)
        if [[ $left == "$1" ]]; then [[ $line == "#808080" ]]; else [[ $line != "#808080" ]]; fi ||
            return 1
    done
}

# --help and --version need no display and no player
help=$(DISPLAY= "$PLAYER" --help) || session_fail "--help failed"
grep -q '^Usage: wavelon ' <<<"$help" || session_fail "--help: $help"
[[ "$(DISPLAY= "$PLAYER" --version)" =~ ^wavelon\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || session_fail "--version"
DISPLAY= "$PLAYER" --no-such-option 2>"$SESSION_DIR/bad.log"
[[ $? -eq 2 ]] && grep -q "no-such-option" "$SESSION_DIR/bad.log" || session_fail "a wrong option is not refused"
session_log "--help, --version and a wrong option answer without a player"

media="$SESSION_DIR/media"
album="$SESSION_DIR/two.wvl"
player_two_tone_album "$album"
MEDIA_TITLE="tone flac" MEDIA_ARTIST="flac artist" media_tone "$media/five.flac" 30 550 || session_fail "no flac"
MEDIA_TITLE="tone vorbis" media_tone "$media/six.ogg" 30 330 || session_fail "no ogg"
# a FLAC file under a name no pattern lists: its content decides
cp "$media/five.flac" "$media/no-extension"

# the first start: a relative path from the command line plays
(cd "$media" && exec "$PLAYER" one.wav >"$SESSION_DIR/player.log" 2>&1) &
player=$!
session_track "$player"
session_wait_for 10 has_main_window || session_fail "no main window"
session_wait_for 10 title_has "tone one" || session_fail "the command line's file does not play: $(player_property Metadata)"
session_log "the command line's file plays"
wid=$(main_window)
session_wait_for 5 framed 56 || session_fail "the command line's start does not show on ImgPlay"
xdotool mousemove --window "$wid" 42 122 sleep 0.1 click 1 sleep 0.1 mousemove 1000 740
session_wait_for 5 framed 32 || session_fail "a click on ImgS does not leave its frame"

# a second start with files: handed over, ends at once with 0, shows nothing of its own
before=$(player_windows)
started=$SECONDS
"$PLAYER" "file://$media/five.flac" "$media/no-extension" >"$SESSION_DIR/second.log" 2>&1
status=$?
((status == 0)) || session_fail "second start ended with $status: $(cat "$SESSION_DIR/second.log")"
((SECONDS - started < 5)) || session_fail "second start took $((SECONDS - started)) s"
box_shown && session_fail "a second start with files showed the message"
[[ $(player_windows) -eq $before ]] || session_fail "a second start with files opened a window"
session_wait_for 10 title_has "tone flac" || session_fail "the handed file does not play: $(player_property Metadata)"
session_wait_for 5 framed 56 || session_fail "ImgS still looks pressed after the hand-over started playing"
player_property Metadata | grep -A2 '"xesam:artist"' | grep -q "flac artist" || session_fail "no FLAC artist"
kill -0 "$player" || session_fail "the first player ended"
# the file without a name pattern was appended after it
mpris org.mpris.MediaPlayer2.Player.Next >/dev/null
session_wait_for 10 bash -c "dbus-send --session --print-reply --dest=$NAME /org/mpris/MediaPlayer2 \
    org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player string:Metadata |
    grep -A1 xesam:url | grep -q no-extension" || session_fail "the FLAC file without extension was not appended: $(player_property Metadata)"
session_wait_for 5 framed 104 || session_fail "the media controls' Next does not show on ImgN"
session_log "a second start with files hands them over and ends at once"

# OpenUri of the media controls: an Ogg Vorbis file, appended and played
root_property SupportedUriSchemes | grep -q '"file"' || session_fail "no file scheme: $(root_property SupportedUriSchemes)"
root_property SupportedMimeTypes | grep -q '"audio/flac"' || session_fail "no FLAC type"
mpris org.mpris.MediaPlayer2.Player.OpenUri "string:file://$media/six.ogg" >/dev/null
session_wait_for 10 title_has "tone vorbis" || session_fail "OpenUri: $(player_property Metadata)"
session_log "OpenUri plays an Ogg Vorbis file"

# an album handed over replaces the list and plays it from its first entry
"$PLAYER" "$album" >"$SESSION_DIR/album.log" 2>&1 || session_fail "album hand-over: $(cat "$SESSION_DIR/album.log")"
session_wait_for 10 title_has "tone one" || session_fail "the handed album does not play: $(player_property Metadata)"
session_log "a handed album replaces the list"

# a URL is passed on as an entry; the player lives on with it
"$PLAYER" "http://127.0.0.1:9/live" >"$SESSION_DIR/url.log" 2>&1 || session_fail "URL hand-over: $(cat "$SESSION_DIR/url.log")"
sleep 1
kill -0 "$player" || session_fail "a handed URL ended the player"
mpris org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player string:CanGoNext | grep -q true ||
    session_fail "the player does not answer after a URL"

# a file that does not exist: said on standard error, nothing handed, status 1
"$PLAYER" "$media/missing.flac" 2>"$SESSION_DIR/missing.log"
[[ $? -eq 1 ]] && grep -q "missing.flac" "$SESSION_DIR/missing.log" || session_fail "a missing file is not reported"
box_shown && session_fail "a missing file showed the message"

# without arguments the message appears as before and the start ends after OK
"$PLAYER" >"$SESSION_DIR/third.log" 2>&1 &
third=$!
session_track "$third"
session_wait_for 10 box_shown || session_fail "no second-instance message"
# a Return that reaches the box before it takes the focus is lost: press again until it ends
for ((try = 0; try < 10; try++)); do
    box=$(xdotool search --name '^Wavelon\(6\.1\.2\)$' | head -n1)
    if [[ -n "$box" ]]; then
        xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
        xdotool key Return
    fi
    session_wait_for 1 bash -c "! kill -0 $third 2>/dev/null" && break
done
kill -0 "$third" 2>/dev/null && session_fail "the start without arguments did not end"
kill -0 "$player" || session_fail "the first player ended"
session_log "a start without arguments still shows the message"
