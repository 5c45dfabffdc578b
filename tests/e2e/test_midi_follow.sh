#!/bin/bash
# Two short MIDI clips given to the real player: the first plays to its end and the
# second follows. The player asks the synthesizer questions the engine's own tool never
# does, and the session fails on any critical or warning GStreamer prints meanwhile.
set -u
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/media.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/accessibility.sh"

session_init
session_start_xvfb 800x600x24
session_start_pulse
session_start_accessibility
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/player.sh"

media="$SESSION_DIR/media"
mkdir -p "$media"
media_tone "$media/one.mid" 1 440 || session_fail "no MIDI clip"
media_tone "$media/two.mid" 1 660 || session_fail "no MIDI clip"

player_start "$media/one.mid" "$media/two.mid"

# the entry number of the second clip: the first ended and the next opened
accessibility_wait_labels 20 "2 /2" 2>"$SESSION_DIR/labels.txt" || {
    cat "$SESSION_DIR/labels.txt" "$SESSION_DIR/player.log" >&2
    session_fail "the second MIDI clip did not follow the first"
}
session_log "the first MIDI clip played to its end and the second followed"
