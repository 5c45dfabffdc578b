"""Waits until the labels of the running player have shown the given texts in order.

    label_wait.py SECONDS TEXT...

Polls the player's labels over the accessibility bus. A label that scrolls shows a
rotation of its text, so a text counts as shown when it lies in the label's text
written twice. Prints each label text seen to stderr; exits 0 when every text was
shown in order, 1 when the time ran out.
"""
import sys
import time

import pyatspi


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
        if application is not None and application.name == "wavelon":
            labels(application, found)
    return found


def main():
    deadline = time.monotonic() + float(sys.argv[1])
    wanted = sys.argv[2:]
    seen = set()
    while wanted and time.monotonic() < deadline:
        for text in player_labels():
            if text not in seen:
                seen.add(text)
                print("label: " + text, file=sys.stderr)
            if wanted and wanted[0] in text + text:
                wanted.pop(0)
        time.sleep(0.1)
    if wanted:
        print("never shown: " + " / ".join(wanted), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
