#!/usr/bin/env bash
# Renders docs/wavelon.png: the built player under a private X server, an album of two
# tones playing, the play list below the main window and the file registration window
# beside it, cropped to the three windows. Run after scripts/build.sh.
set -u
cd "$(dirname "$0")/.."
export WAVELON_SOURCE_DIR=$PWD WAVELON_BUILD_DIR=$PWD/build
out=${1:-docs/wavelon.png}
source tests/e2e/lib/session.sh
source tests/e2e/lib/media.sh

session_init
session_start_xvfb 1024x768x24
session_start_pulse
source tests/e2e/lib/player.sh

album="$SESSION_DIR/media/tones.wvl"
player_two_tone_album "$album"
# the file registration window shows the folder the player starts in
cd "$SESSION_DIR/media"
player_start
cd "$WAVELON_SOURCE_DIR"

click_at() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep 0.3; }
click_at 177 120  # 연주리스트 열기
click_at 215 120  # 앨범 및 파일등록
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool key --window "$wid" l
session_wait_for 10 has_album_dialog || session_fail "no album dialog"
player_answer_album_dialog "$album"
# some seconds in: the bar, the times and the title line have moved
xdotool mousemove 1000 760
sleep 6

# the union of the three windows' rectangles
read -r x y w h < <(for name in '^연주 목록 리스트$' '^파일 등록, 앨범 저장$'; do
    xdotool search --onlyvisible --name "$name" | head -n1
done | { echo "$wid"; cat; } | while read -r id; do
    xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, x + w, y + h }'
done | awk 'NR == 1 { l = $1; t = $2; r = $3; b = $4 }
    { if ($1 < l) l = $1; if ($2 < t) t = $2; if ($3 > r) r = $3; if ($4 > b) b = $4 }
    END { print l, t, r - l, b - t }')
mkdir -p "$(dirname "$out")"
import -window root -crop "${w}x${h}+${x}+${y}" +repage "$out" || session_fail "no screenshot"
session_log "wrote $out (${w}x${h})"
