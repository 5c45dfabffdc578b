# The real player in an end-to-end session; source after session_init.
#   $PLAYER                 the built player (the session fails when it is missing)
#   main_window             id of the visible main window, empty while there is none
#   player_two_tone_album F writes album F: one.wav (440 Hz) and two.wav (660 Hz), 30 s
#                           each, titled "tone one" and "tone two", in $SESSION_DIR/media
#   player_start [ARGS]     starts the player with ARGS (log in player.log), sets $player
#                           to its pid and $wid to its main window once that shows
#   player_open_album F     opens album F through the album image and the real dialog
#   $NAME                   the bus name of the player's media controls
#   mpris ARGS              calls the media controls with dbus-send
#   player_property P       prints the media controls' player property P
#   status_is S, title_has T  whether the playback status is S, the title holds T
#   click_at W X Y          a press and release at X,Y in window W, as a hand makes it
PLAYER="$WAVELON_BUILD_DIR/app/wavelon"
[[ -x "$PLAYER" ]] || session_fail "no player at $PLAYER"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
NAME=org.mpris.MediaPlayer2.wavelon

mpris() { dbus-send --session --print-reply --dest=$NAME /org/mpris/MediaPlayer2 "$@" 2>&1; }
player_property() { mpris org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player "string:$1"; }
status_is() { player_property PlaybackStatus | grep -q "\"$1\""; }
title_has() { player_property Metadata | grep -A1 '"xesam:title"' | grep -q "$1"; }
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" sleep 0.05 mousedown 1 sleep 0.05 mouseup 1
    sleep 0.2
}

# by class and shape, not caption: the main window's caption scrolls while a clip plays;
# it alone of the player's windows is 237 by 156 at any scale
main_window() {
    local w width height
    for w in $(xdotool search --onlyvisible --class '^wavelon$' 2>/dev/null); do
        read -r width height < <(xdotool getwindowgeometry "$w" 2>/dev/null |
            awk '/Geometry:/ { split($2, size, "x"); print size[1], size[2] }')
        [[ -n "$width" && -n "$height" ]] || continue
        if (((width * 156 - height * 237) ** 2 <= 237 * 237)); then echo "$w"; return; fi
    done
}
refused_box() { xdotool search --onlyvisible --name '^Wavelon\(6\.1\.2\)$' >/dev/null 2>&1; }
has_main_window() { [[ -n "$(main_window)" ]]; }

player_two_tone_album() {
    local dir="$SESSION_DIR/media"
    mkdir -p "$dir"
    MEDIA_TITLE="tone one" media_tone "$dir/one.wav" 30 440 || session_fail "no tone"
    MEDIA_TITLE="tone two" media_tone "$dir/two.wav" 30 660 || session_fail "no tone"
    printf '%s\r\n%s\r\n%s\r\n%s\r\n' "$dir" one.wav "$dir" two.wav >"$1"
}

player_start() {
    "$PLAYER" "$@" >"$SESSION_DIR/player.log" 2>&1 &
    player=$!
    session_track "$player"
    session_wait_for 10 has_main_window || {
        refused_box && session_fail "the player refused to start: another one holds its lock"
        session_fail "no main window"
    }
    wid=$(main_window)
}

album_dialog() { xdotool search --onlyvisible --name 'Wavelon 연주리스트 열기' 2>/dev/null | head -n1; }
has_album_dialog() { [[ -n "$(album_dialog)" ]]; }
album_dialog_gone() { ! has_album_dialog; }

player_open_album() {
    # a window just shown may not take the first click yet: click again until it does
    local attempt
    for attempt in 1 2 3; do
        xdotool mousemove --window "$wid" 163 122 sleep 0.05 mousedown 1 sleep 0.05 mouseup 1
        session_wait_for 3 has_album_dialog && break
    done
    has_album_dialog || session_fail "no open dialog"
    player_answer_album_dialog "$1"
}

# Types an album's path into the shown album dialog and confirms it.
player_answer_album_dialog() {
    xdotool windowfocus --sync "$(album_dialog)" 2>/dev/null
    sleep 0.3
    xdotool type --delay 5 "$1"
    xdotool key Return
    # under load the name box's completion list may open late and take that Return
    if ! session_wait_for 3 album_dialog_gone; then
        xdotool windowfocus --sync "$(album_dialog)" 2>/dev/null
        xdotool key Return
    fi
    session_wait_for 10 album_dialog_gone || session_fail "the open dialog stayed open"
}
