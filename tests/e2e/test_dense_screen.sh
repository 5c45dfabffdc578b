#!/bin/bash
# The real player on dense screens: every route to a scale factor (Xft.dpi, Qt's and
# GNOME's variables, including fractions) ends in a whole factor, and at 2 × (Xft.dpi
# 144, where the logical DPI falls to 72) the main window is its 1 × screenshot with
# each pixel doubled outside its texts, while the texts cover the same window units.
set -u
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"

session_init
session_start_xvfb 800x600x24
# a client that stays connected, so the server keeps the resources set below
xprop -root -spy RESOURCE_MANAGER >/dev/null 2>&1 &
session_track $!
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/player.sh"

set_xft_dpi() { xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$1")"; }
clear_xft_dpi() { xprop -root -remove RESOURCE_MANAGER; }
size_of() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }

# start with the variables given, check the window's size, screenshot it as $3, stop
run_at() {  # expected size, description, screenshot, env assignments...
    local expected=$1 what=$2 shot=$3
    shift 3
    env "$@" "$PLAYER" >"$SESSION_DIR/player.log" 2>&1 &
    player=$!
    session_wait_for 10 has_main_window || session_fail "$what: no main window"
    wid=$(main_window)
    sleep 0.5
    local size
    size=$(size_of "$wid")
    [[ "$size" == "$expected" ]] || session_fail "$what: main window is $size, not $expected"
    xdotool mousemove 790 590
    sleep 0.3
    [[ -z "$shot" ]] || import -window "$wid" "$shot"
    kill "$player"
    wait "$player" 2>/dev/null
    session_log "$what: $size"
}

run_at 237x156 "no scaling" "$SESSION_DIR/single.png"
run_at 474x312 "QT_SCALE_FACTOR=2" "" QT_SCALE_FACTOR=2
run_at 474x312 "QT_SCREEN_SCALE_FACTORS=1.5" "" QT_SCREEN_SCALE_FACTORS=1.5
run_at 711x468 "QT_SCREEN_SCALE_FACTORS=2.5" "" QT_SCREEN_SCALE_FACTORS=2.5
run_at 237x156 "QT_SCALE_FACTOR=1.25" "" QT_SCALE_FACTOR=1.25
run_at 474x312 "GDK_SCALE=2" "" GDK_SCALE=2
set_xft_dpi 192
run_at 474x312 "Xft.dpi 192" ""
set_xft_dpi 144
run_at 474x312 "Xft.dpi 144" "$SESSION_DIR/double.png"
clear_xft_dpi

# the texts' places in window units (x, y, width, height): index, rate, clock, elapsed,
# total, number, each as tall as it grew to its text; the labels that size to their text
# get room to grow
texts=("8 72 121 14" "8 24 160 14" "176 24 61 13" "168 44 66 24" "128 50 36 12" "64 50 40 14")
draw=""
for t in "${texts[@]}"; do
    read -r x y w h <<<"$t"
    draw+=" rectangle $x,$y $((x + w)),$((y + h))"
done
# the 1 × shot doubled, both with the texts blacked out, must match pixel for pixel
convert "$SESSION_DIR/single.png" -scale 200% "$SESSION_DIR/single2.png"
mask() { convert "$1" -fill black -draw "scale $2,$2 $draw" "$3"; }
mask "$SESSION_DIR/single2.png" 2 "$SESSION_DIR/a.png"
mask "$SESSION_DIR/double.png" 2 "$SESSION_DIR/b.png"
differing=$(compare -metric AE "$SESSION_DIR/a.png" "$SESSION_DIR/b.png" null: 2>&1)
[[ "$differing" == "0" ]] || { SESSION_KEEP=1; session_fail "2 × art differs from the doubled 1 × in $differing pixels"; }
session_log "2 × window is the 1 × art doubled"

# the caption "앨범을 여세요...!!" is white: its ink's box in window units at 1 × and 2 ×
ink_box() {  # screenshot, factor -> "width height" of the white ink in the index label
    convert "$1" -crop "$((121 * $2))x$((12 * $2))+$((8 * $2))+$((72 * $2))" +repage \
        -fuzz 25% -fill black +opaque white -trim -format '%w %h' info:
}
read -r w1 h1 <<<"$(ink_box "$SESSION_DIR/single.png" 1)"
read -r w2 h2 <<<"$(ink_box "$SESSION_DIR/double.png" 2)"
session_log "index text ink: ${w1}x${h1} at 1 ×, ${w2}x${h2} device pixels at 2 ×"
(( w2 >= 2 * w1 - 2 * w1 / 10 && w2 <= 2 * w1 + 2 * w1 / 10 )) || session_fail "text width $w1 became $w2 / 2"
(( h2 >= 2 * h1 - 3 && h2 <= 2 * h1 + 3 )) || session_fail "text height $h1 became $h2 / 2"
