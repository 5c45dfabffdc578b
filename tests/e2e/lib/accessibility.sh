# Reading the player's labels from outside, through the desktop's accessibility bus;
# source after session_init and start the buses with session_start_accessibility.
#   accessibility_wait_labels T TEXT...
#                              waits up to T seconds until a label of the player has
#                              shown each TEXT, in this order (a scrolling label counts
#                              as showing a text that is a rotation of it)

accessibility_wait_labels() {
    # the system's Python has the accessibility bindings; a user's own may not
    /usr/bin/python3 "$WAVELON_SOURCE_DIR/tests/e2e/lib/label_wait.py" "$@"
}
