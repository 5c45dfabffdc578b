#!/bin/bash
# The real player comes back as it was left: started with two files, played, sought,
# its volume, mode, skin, list window and place changed, quit with the exit image and
# started again, it shows all of that and Play resumes the clip where it was. Files
# given to a later start are added to that list and the first plays; a damaged state
# file starts the player as a first start does.
set -u
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/media.sh"

session_init
session_start_xvfb 1024x768x24
session_start_pulse
session_start_accessibility
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/player.sh"

on_bus() { mpris org.freedesktop.DBus.Peer.Ping | grep -qv Error; }
position_ms() { player_property Position | awk '/int64/ { print int($3 / 1000) }'; }
position_above() { (($(position_ms) > $1)); }
volume() { player_property Volume | awk '/double/ { printf "%.2f", $3 }'; }
place_of() { xdotool getwindowgeometry "$1" | awk '/Position:/ { print $2 }' | cut -d' ' -f1; }
play_list_window() { xdotool search --onlyvisible --name '^연주 목록 리스트$' 2>/dev/null | head -n1; }
has_play_list_window() { [[ -n "$(play_list_window)" ]]; }
crop() { import -window "$wid" -crop "$2" +repage "$1"; }
same_image() { [[ "$(compare -metric AE "$1" "$2" null: 2>&1)" == "0" ]]; }
player_quit() {  # with the exit image
    click_at "$wid" 225 7
    session_wait_for 10 bash -c "! kill -0 $player 2>/dev/null" || session_fail "the player did not end"
}
player_start_with() {
    player_start "$@"
    session_wait_for 10 on_bus || session_fail "no media controls"
}
state="$XDG_STATE_HOME/wavelon/session"

media="$SESSION_DIR/media"
mkdir -p "$media"
MEDIA_TITLE="tone one" media_tone "$media/one.wav" 60 440 || session_fail "no tone"
MEDIA_TITLE="tone two" media_tone "$media/two.wav" 60 660 || session_fail "no tone"
MEDIA_TITLE="tone three" media_tone "$media/three.wav" 60 550 || session_fail "no tone"

# --- the first run: a fresh start, then the user's changes
player_start_with "$media/one.wav" "$media/two.wav"
grep -q "no last session" "$SESSION_DIR/player.log" || session_fail "a fresh start said nothing"
session_wait_for 10 title_has "tone one" || session_fail "the first file does not play"
mpris org.mpris.MediaPlayer2.Player.Next >/dev/null
session_wait_for 10 title_has "tone two" || session_fail "Next: $(player_property Metadata)"
session_wait_for 10 status_is Playing || session_fail "not playing"
crop "$SESSION_DIR/random_off.png" 20x15+8+48
xdotool windowfocus --sync "$wid" 2>/dev/null
for _ in 1 2 3 4; do xdotool key --window "$wid" Right; sleep 0.2; done
session_wait_for 10 position_above 18000 || session_fail "the seek did not move: $(position_ms) ms"
# two notches down over the slider's row, away from the progress bar
xdotool mousemove --window "$wid" 120 40 click 5 click 5
session_wait_for 5 bash -c "[[ \$(dbus-send --session --print-reply --dest=$NAME /org/mpris/MediaPlayer2 \
    org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player string:Volume |
    awk '/double/ { printf \"%.2f\", \$3 }') == 0.90 ]]" || session_fail "the wheel left the volume at $(volume)"
click_at "$wid" 18 55      # random
click_at "$wid" 30 144     # "Skin 1"
click_at "$wid" 190 121    # the play-list window
session_wait_for 10 has_play_list_window || session_fail "no play-list window"
xdotool windowmove "$wid" 300 200
session_wait_for 5 bash -c "[[ \$(xdotool getwindowgeometry $wid | awk '/Position:/ { print \$2 }') == 300,200 ]]" ||
    session_fail "the main window did not move"
xdotool mousemove 1000 700
sleep 0.5
crop "$SESSION_DIR/random_on.png" 20x15+8+48
same_image "$SESSION_DIR/random_on.png" "$SESSION_DIR/random_off.png" && session_fail "random looks off"
crop "$SESSION_DIR/skin_before.png" 237x14+0+0
left_at=$(position_ms)
player_quit
[[ -s "$state" ]] || session_fail "nothing kept in $state"
session_log "left at $left_at ms of tone two, volume 0.90, random, skin 1, play list shown"

# --- the second run: where it was, stopped, and Play resumes there
player_start_with
grep -q wavelon: "$SESSION_DIR/player.log" && session_fail "a good state file was reported: $(cat "$SESSION_DIR/player.log")"
[[ "$(place_of "$wid")" == "300,200" ]] || session_fail "the main window came back at $(place_of "$wid")"
session_wait_for 10 has_play_list_window || session_fail "the play-list window is not back"
[[ "$(place_of "$(play_list_window)")" == "300,356" ]] ||
    session_fail "the play-list window is not docked below: $(place_of "$(play_list_window)")"
session_wait_for 5 bash -c "[[ \$(dbus-send --session --print-reply --dest=$NAME /org/mpris/MediaPlayer2 \
    org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player string:Volume |
    awk '/double/ { printf \"%.2f\", \$3 }') == 0.90 ]]" || session_fail "the volume came back as $(volume)"
status_is Stopped || session_fail "not stopped at start: $(player_property PlaybackStatus)"
xdotool mousemove 1000 700
sleep 0.5
crop "$SESSION_DIR/random_back.png" 20x15+8+48
same_image "$SESSION_DIR/random_back.png" "$SESSION_DIR/random_on.png" || session_fail "random is not back"
crop "$SESSION_DIR/skin_back.png" 237x14+0+0
same_image "$SESSION_DIR/skin_back.png" "$SESSION_DIR/skin_before.png" || session_fail "the skin is not back"
session_record_start "$SESSION_DIR/resumed.wav"
click_at "$wid" 66 122     # Play
session_wait_for 10 status_is Playing || session_fail "Play did not play"
# the entry's own title follows its tags, which a loaded machine reads after the start
session_wait_for 10 title_has "tone two" || session_fail "Play started another entry: $(player_property Metadata)"
resumed_at=$(position_ms)
((resumed_at >= left_at - 500 && resumed_at < left_at + 4000)) ||
    session_fail "Play resumed at $resumed_at ms, not at $left_at ms"
sleep 1
session_record_stop
frequency=$(session_wav_frequency "$SESSION_DIR/resumed.wav")
awk -v f="$frequency" 'BEGIN { exit !(f > 620 && f < 700) }' || session_fail "heard $frequency Hz, not tone two"
session_log "resumed tone two at $resumed_at ms, heard $frequency Hz"
player_quit

# --- files given at start join the kept list, and the first of them plays
player_start_with "$media/three.wav"
session_wait_for 10 title_has "tone three" || session_fail "the given file does not play: $(player_property Metadata)"
click_at "$wid" 18 55      # random off: the entry before is the kept list's last
mpris org.mpris.MediaPlayer2.Player.Previous >/dev/null
session_wait_for 10 title_has "tone two" || session_fail "the kept list is gone: $(player_property Metadata)"
player_quit

# --- a damaged state file: a first start, one line on standard error, replaced at exit
printf 'Wavelon session 1\r\nentries=9\r\n\r\n/x\r\n' >"$state"
player_start_with
status_is Stopped || session_fail "not stopped"
mpris org.mpris.MediaPlayer2.Player.Play >/dev/null
sleep 1
status_is Stopped || session_fail "a damaged state left a list that plays"
[[ "$(grep -c wavelon: "$SESSION_DIR/player.log")" == 1 ]] ||
    session_fail "not one line on standard error: $(cat "$SESSION_DIR/player.log")"
grep -q "not usable" "$SESSION_DIR/player.log" || session_fail "the line does not say why: $(cat "$SESSION_DIR/player.log")"
player_quit
[[ "$(head -c 17 "$state")" == "Wavelon session 1" && "$(grep -a '^entries=' "$state")" == $'entries=0\r' ]] ||
    session_fail "the damaged file was not replaced"
session_log "a damaged state file started the player afresh and was replaced"
