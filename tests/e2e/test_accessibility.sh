#!/bin/bash
# The player as a screen reader meets it, through AT-SPI on a private accessibility
# bus: every control with its role and name, two image buttons pressed through their
# accessible action, the keyboard opening an album, the progress slider's percent, the
# storage lists left out, the command menu's items announced as drawn, including the
# caption that changes, and no control of any window without a name.
set -u
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/media.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/accessibility.sh"

session_init
session_start_xvfb 1024x768x24
session_start_pulse
session_start_accessibility
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/player.sh"

# pyatspi is a Debian package: the system's python, not one a user put first on PATH
atspi() { /usr/bin/python3 "$WAVELON_SOURCE_DIR/tests/e2e/lib/atspi_walk.py" "$@"; }
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
listing_has() { grep -qxF -- "$2" "$1" || session_fail "$(basename "$1") lacks: $2"; }

album="$SESSION_DIR/test.wvl"
player_two_tone_album "$album"
player_start

# the clock reads Korean designators under the C locale too (the half of the day may
# turn while it waits)
clock_designator() { if ((10#$(date +%H) < 12)); then echo 오전; else echo 오후; fi; }
clock_reads_korean() {
    local before
    before=$(clock_designator)
    accessibility_wait_labels 10 "$before " && return 0
    [[ "$(clock_designator)" != "$before" ]] && accessibility_wait_labels 10 "$(clock_designator) "
}
clock_reads_korean || session_fail "the clock shows no Korean designator under LC_ALL=$LC_ALL"
session_log "the clock reads $(clock_designator) under LC_ALL=$LC_ALL"

atspi list >"$SESSION_DIR/main.txt" || session_fail "no accessible tree"
cat "$SESSION_DIR/main.txt" >&2
for name in 이전곡\ 연주 연주\ 정지 연주 일시\ 정지 다음곡\ 연주 앨범\ 열기 연주리스트\ 열기 \
    앨범\ 및\ 파일등록 무순서\ 연주 한곡\ 반복 음소거 최소화 종료; do
    listing_has "$SESSION_DIR/main.txt" "    push button '$name' [showing]"
done
listing_has "$SESSION_DIR/main.txt" "    slider '재생 위치' [showing] value=0"
listing_has "$SESSION_DIR/main.txt" "    slider '볼륨 조정' [showing] value=100"

# two presses through the accessible action, and what they do
atspi press '연주리스트 열기' || session_fail "could not press 연주리스트 열기"
session_wait_for 5 visible '^연주 목록 리스트$' || session_fail "the play-list window did not open"
atspi press '음소거' || session_fail "could not press 음소거"
atspi press '앨범 및 파일등록' || session_fail "could not press 앨범 및 파일등록"
session_wait_for 5 visible '^파일 등록, 앨범 저장$' || session_fail "the file window did not open"
session_log "pressed 연주리스트 열기, 음소거, 앨범 및 파일등록 through AT-SPI"

# L on the main window opens the album dialog; the album then plays
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool key --window "$wid" l
session_wait_for 10 has_album_dialog || session_fail "L opened no album dialog"
player_answer_album_dialog "$album"
# the tree is read once the clip has played long enough to show a percent
progress_shown() {
    atspi list >"$SESSION_DIR/all.txt" &&
        grep -q "^    slider '재생 위치' \[showing\] value=[1-9]" "$SESSION_DIR/all.txt"
}
session_wait_for 20 progress_shown
[[ -s "$SESSION_DIR/all.txt" ]] || session_fail "no accessible tree"
cat "$SESSION_DIR/all.txt" >&2
listing_has "$SESSION_DIR/all.txt" "    push button '음소거' [showing,checked]"
grep -q "^    slider '재생 위치' \[showing\] value=[1-9]" "$SESSION_DIR/all.txt" ||
    session_fail "the progress slider shows no percent while playing"
for name in 모든곡\ 넣기 선택곡\ 넣기 모두\ 지우기 선택곡\ 지우기 목록을\ 앨범으로\ 저장; do
    listing_has "$SESSION_DIR/all.txt" "    push button '$name' [showing]"
done
# the file browser's parts, which have no captions, by the names given to them
for line in "    list '디렉토리' [showing]" "    list '파일 목록' [showing]" "      list '드라이브'" \
    "      list '파일 형식'"; do
    listing_has "$SESSION_DIR/all.txt" "$line"
done
# the numbered lists are there, named by their headings; the storage columns (file
# names, folders) are not
listing_has "$SESSION_DIR/all.txt" "    list '연주 목록' [showing]"
listing_has "$SESSION_DIR/all.txt" "    list '연주 목록 리스트' [showing]"
[[ $(grep -c "^      list item '1. one.wav'" "$SESSION_DIR/all.txt") -eq 2 ]] ||
    session_fail "the numbered lists do not show entry 1"
! grep -qE "list item '(one.wav|two.wav|$SESSION_DIR/media)'" "$SESSION_DIR/all.txt" ||
    session_fail "a storage list is exposed"
session_log "keyboard L opened the album; progress, lists and storage as expected"

# the command menu: every item announced as it gets the focus
atspi focus 14 >"$SESSION_DIR/focus.txt" &
watcher=$!
session_track "$watcher"
session_wait_for 10 grep -q listening "$SESSION_DIR/focus.txt" || session_fail "no event watcher"
keys() { for k in "$@"; do xdotool key "$k"; sleep 0.25; done; }
xdotool mousemove --window "$wid" 100 62 click 3
sleep 0.5
keys Down Down Down Down Down Down Right Down Left Down Down Down Down Down Down Up Up
keys Return  # 타이머 & 컴퓨터 종료: the shutdown window opens, the caption changes
sleep 1
xdotool mousemove --window "$wid" 100 62 click 3
sleep 0.5
keys Up Up Up Escape
wait "$watcher"
grep -v "bounds-changed\|visible-data" "$SESSION_DIR/focus.txt" >&2
for item in 재생 다음곡\ 재생 이전곡\ 재생 음소거 일시\ 정지 '연주 리스트(앨범)' 앨범\ 열기 \
    앨범으로\ 저장하기 리스트\ 모두\ 지우기 선택곡\ 지우기 디렉토리\ 추가 '타이머 & 컴퓨터 종료' \
    윈도우\ 볼륨창\ 열기 프로그램\ 정보 '타이머 창 닫기'; do
    grep -qF "focus:: menu item '$item' [showing]" "$SESSION_DIR/focus.txt" ||
        session_fail "menu item '$item' was not announced"
done
grep -qF "object:property-change:accessible-name: menu item '타이머 창 닫기'" "$SESSION_DIR/focus.txt" ||
    session_fail "the changed caption was not announced"
session_log "menu items announced as drawn; the changed caption announced"

# the directory add, shutdown and information windows: every control shown has a name,
# the browser's parts, the time fields and the information pages by the names given
xdotool mousemove --window "$wid" 100 62 click 3
sleep 0.5
keys Down Down Down Down Down Down Down Down Down Return  # 디렉토리 추가
session_wait_for 5 visible '^디렉토리 추가하기$' || session_fail "the directory add window did not open"
xdotool mousemove --window "$wid" 100 62 click 3
sleep 0.5
keys Down Down Down Down Down Down Down Down Down Down Down Down Return  # 프로그램 정보
session_wait_for 5 visible '^Wavelon Information$' || session_fail "the information window did not open"
atspi list >"$SESSION_DIR/windows.txt" || session_fail "no accessible tree"
atspi described >"$SESSION_DIR/described.txt" || session_fail "no accessible tree"
cat "$SESSION_DIR/windows.txt" "$SESSION_DIR/described.txt" >&2
for line in "    list '디렉토리' [showing]" "    list '파일 목록' [showing]" "      list '드라이브'" \
    "    text '시' [showing]" "    scroll bar '시 조정' [showing] value=2" "    text '분' [showing]" \
    "    scroll bar '분 조정' [showing] value=2" "      list '오전 오후'" "      text '오전 오후' [showing]" \
    "        filler '제작자'" "        filler '프로그램 설명'" "        filler '기타/링크' [showing]"; do
    listing_has "$SESSION_DIR/windows.txt" "$line"
done
# on Linux a combo box is read by its chosen text, and then by its name
for line in "combo box '/': 드라이브" "combo box '(AM|PM)': 오전 오후" "combo box 'Wavelon .*': 파일 형식"; do
    [[ $(grep -cE -- "^$line\$" "$SESSION_DIR/described.txt") -ge 1 ]] ||
        session_fail "no combo box described as ${line#*: }"
done
unnamed=$(grep -E "^ *(push button|radio button|check box|combo box|list|text|scroll bar|slider|panel|label|page tab) '' \[showing" \
    "$SESSION_DIR/windows.txt" "$SESSION_DIR/all.txt")
[[ -z "$unnamed" ]] || session_fail "controls without a name: $unnamed"
session_log "every control named; the browser's parts and the time fields by their own names"
