# Reading the player's labels from outside, through the desktop's accessibility bus;
# source after session_init.
#   accessibility_start        a session bus and an accessibility bus of the session's
#                              own; programs started afterwards expose their widgets
#   accessibility_wait_labels T TEXT...
#                              waits up to T seconds until a label of the player has
#                              shown each TEXT, in this order (a scrolling label counts
#                              as showing a text that is a rotation of it)

accessibility_start() {
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$SESSION_DIR/a11y-bus.address" \
        >"$SESSION_DIR/a11y-bus.log" 2>&1 &
    session_track $!
    session_wait_for 10 test -s "$SESSION_DIR/a11y-bus.address" || session_fail "no session bus"
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$SESSION_DIR/a11y-bus.address")
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$SESSION_DIR/a11y-launcher.log" 2>&1 &
    session_track $!
    session_wait_for 10 bash -c "dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null" || session_fail "no accessibility bus"
    # Qt exposes its widgets only when asked to
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

accessibility_wait_labels() {
    # the system's Python has the accessibility bindings; a user's own may not
    /usr/bin/python3 "$WAVELON_SOURCE_DIR/tests/e2e/lib/label_wait.py" "$@"
}
