#!/bin/bash
# The list windows of the real player: the file registration window adds a folder
# (a Korean name and one that is not UTF-8), a double-click plays its first entry, the
# play-list window's popup menu plays the next one, and dragging the main window by
# its strip takes the docked windows along.
set -u
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/media.sh"

session_init
session_start_xvfb 800x600x24
session_start_pulse
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/player.sh"

find_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
has_window() { [[ -n "$(find_window "$1")" ]]; }
# click or double-click at (x, y) of window $1, in its own pixels
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" sleep 0.05 click --repeat "${4:-1}" --delay 80 1
    sleep 0.3
}
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x "," y }'; }
shifted() { local x=${1%,*} y=${1#*,}; echo "$((x + $2)),$((y + $3))"; }
record_frequency() {
    session_record_start "$SESSION_DIR/$1.wav"
    sleep 1.5
    session_record_stop
    session_wav_is_audible "$SESSION_DIR/$1.wav" 0.05 || session_fail "$1: not audible"
    session_wav_frequency "$SESSION_DIR/$1.wav" | cut -d. -f1
}

media_dir="$SESSION_DIR/media"
mkdir -p "$media_dir"
media_tone "$media_dir/a_하나.wav" 30 440 || session_fail "no tone"
media_tone "$media_dir/b.wav" 30 660 || session_fail "no tone"
mv "$media_dir/b.wav" "$media_dir/$(printf 'b\xff.wav')"
: >"$media_dir/notes.txt"

# the file browsers start at the process's current directory
(cd "$media_dir" && exec "$PLAYER") >"$SESSION_DIR/player.log" 2>&1 &
session_track $!
session_wait_for 10 has_window '^Wavelon' || session_fail "no main window"
main=$(find_window '^Wavelon')

click_at "$main" 217 122  # ImgList
session_wait_for 5 has_window '^파일 등록, 앨범 저장$' || session_fail "no file registration window"
registration=$(find_window '^파일 등록, 앨범 저장$')
click_at "$registration" 236 165  # ImgAll
sleep 0.5
click_at "$registration" 40 186 2  # double-click on the first row of ListInfo
freq=$(record_frequency first)
[[ "$freq" -lt 550 ]] || session_fail "the first entry does not play (${freq} Hz)"
session_log "folder added, first entry plays"

click_at "$main" 191 121  # ImgList2
session_wait_for 5 has_window '^연주 목록 리스트$' || session_fail "no play-list window"
playlist=$(find_window '^연주 목록 리스트$')
xdotool mousemove --window "$playlist" 80 60 sleep 0.1 click 3
sleep 0.5
xdotool key Down Down Return  # "다음곡 재생"
sleep 0.5
freq=$(record_frequency next)
[[ "$freq" -gt 550 ]] || session_fail "the menu's next does not play the second entry (${freq} Hz)"
session_log "popup menu plays the entry whose name is not UTF-8"

before_main=$(origin "$main")
before_registration=$(origin "$registration")
before_playlist=$(origin "$playlist")
xdotool mousemove --window "$main" 60 5 sleep 0.1 mousedown 1 sleep 0.1 \
    mousemove_relative 15 10 sleep 0.1 mousemove_relative 25 20 sleep 0.3 mouseup 1
all_moved() {
    [[ "$(origin "$main")" == "$(shifted "$before_main" 40 30)" &&
        "$(origin "$registration")" == "$(shifted "$before_registration" 40 30)" &&
        "$(origin "$playlist")" == "$(shifted "$before_playlist" 40 30)" ]]
}
session_wait_for 5 all_moved
[[ "$(origin "$main")" == "$(shifted "$before_main" 40 30)" ]] ||
    session_fail "main window at $(origin "$main"), was $before_main"
[[ "$(origin "$registration")" == "$(shifted "$before_registration" 40 30)" ]] ||
    session_fail "file registration window at $(origin "$registration"), was $before_registration"
[[ "$(origin "$playlist")" == "$(shifted "$before_playlist" 40 30)" ]] ||
    session_fail "play-list window at $(origin "$playlist"), was $before_playlist"
session_log "docked windows follow the drag"
