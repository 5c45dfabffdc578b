# The real player in an end-to-end session; source after session_init.
#   $PLAYER                 the built player (the session fails when it is missing)
#   main_window             id of the visible main window, empty while there is none
#   player_two_tone_album F writes album F: one.wav (440 Hz) and two.wav (660 Hz), 30 s
#                           each, titled "tone one" and "tone two", in $SESSION_DIR/media
#   player_start            starts the player (log in player.log), sets $player to its
#                           pid and $wid to its main window once that shows
PLAYER="$WAVELON_BUILD_DIR/app/wavelon"
[[ -x "$PLAYER" ]] || session_fail "no player at $PLAYER"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb

main_window() { xdotool search --onlyvisible --name '^Wavelon' 2>/dev/null | head -n1; }
has_main_window() { [[ -n "$(main_window)" ]]; }

player_two_tone_album() {
    local dir="$SESSION_DIR/media"
    mkdir -p "$dir"
    MEDIA_TITLE="tone one" media_tone "$dir/one.wav" 30 440 || session_fail "no tone"
    MEDIA_TITLE="tone two" media_tone "$dir/two.wav" 30 660 || session_fail "no tone"
    printf '%s\r\n%s\r\n%s\r\n%s\r\n' "$dir" one.wav "$dir" two.wav >"$1"
}

player_start() {
    "$PLAYER" >"$SESSION_DIR/player.log" 2>&1 &
    player=$!
    session_track "$player"
    session_wait_for 10 has_main_window || session_fail "no main window"
    wid=$(main_window)
}
