"""Waits until the labels of the running player have shown the given texts in order.

    label_wait.py SECONDS TEXT...

Follows the player's labels over the accessibility bus: each change of a label's text
arrives as an event carrying the new text, so a text shown only for a moment is seen
however busy the machine is. The labels are also read whole at the start, for what
they show already, and now and then after it, in case the events reach this process
late. A label that scrolls shows a rotation of its text, so a text counts as shown when
it lies in the label's text written twice. Prints each label text seen to stderr;
exits 0 when every text was shown in order, 1 when the time ran out.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

PLAYER = "wavelon"
NAME_CHANGED = "object:property-change:accessible-name"
TEXT_CHANGED = "object:text-changed"
# the tree is read this often until the first event shows that events come, then
# seldom: each reading walks every object of the player's windows
READ_MS = 200
READ_WITH_EVENTS_MS = 2000


def labels(node, found, depth=0):
    if node is None or depth > 16:
        return
    try:
        if node.getRole() == pyatspi.ROLE_LABEL:
            found.append(node.name)
        for child in node:
            labels(child, found, depth + 1)
    except Exception:  # a widget that went away while it was walked
        pass


def player_labels():
    found = []
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == PLAYER:
            labels(application, found)
    return found


def is_player_label(accessible):
    try:
        if accessible.getRole() != pyatspi.ROLE_LABEL:
            return False
        application = accessible.getApplication()
        return application is not None and application.name == PLAYER
    except Exception:  # gone before it was asked
        return False


class Watch:
    def __init__(self, wanted):
        self.wanted = list(wanted)
        self.seen = set()
        self.events_come = False
        self.read_after = 0.0
        self.listening = False

    def shown(self, text):
        if text is None:
            return
        if text not in self.seen:
            self.seen.add(text)
            print("label: " + text, file=sys.stderr)
        if self.wanted and self.wanted[0] in text + text:
            self.wanted.pop(0)
            if not self.wanted and self.listening:
                pyatspi.Registry.stop()

    def heard(self, event):
        if not self.wanted or not is_player_label(event.source):
            return
        self.events_come = True
        # a name change carries the text it changed to, which the label may have left by
        # now; a text change only says that it changed
        text = event.any_data if event.type.startswith(NAME_CHANGED) else None
        if not isinstance(text, str):
            try:
                text = event.source.name
            except Exception:
                return
        self.shown(text)

    def read(self):
        if not self.wanted:
            return False
        now = time.monotonic()
        if now >= self.read_after:
            for text in player_labels():
                self.shown(text)
            self.read_after = now + (READ_WITH_EVENTS_MS if self.events_come else 0) / 1000
        return bool(self.wanted)


def main():
    watch = Watch(sys.argv[2:])
    pyatspi.Registry.registerEventListener(watch.heard, NAME_CHANGED, TEXT_CHANGED)
    if watch.read():
        GLib.timeout_add(READ_MS, watch.read)
        GLib.timeout_add(int(float(sys.argv[1]) * 1000), pyatspi.Registry.stop)
        watch.listening = True
        pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(watch.heard, NAME_CHANGED, TEXT_CHANGED)
    if watch.wanted:
        print("never shown: " + " / ".join(watch.wanted), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
