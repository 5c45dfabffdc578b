"""Prints what the uninstaller's windows show, over the accessibility bus: the text of
each label and text box, one a line (a text box's lines each on their own).

    notice_texts.py
"""
import pyatspi

PROGRAM = "wavelon-uninstall"


def box_text(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount).splitlines()
    except NotImplementedError:
        return [node.name]


def texts(node, found, depth=0):
    if node is None or depth > 16:
        return
    try:
        role = node.getRole()
        if role == pyatspi.ROLE_LABEL:
            found.append(node.name)
        elif role == pyatspi.ROLE_TEXT:
            found.extend(box_text(node))
        for child in node:
            texts(child, found, depth + 1)
    except Exception:  # a widget that went away while it was walked
        pass


def main():
    found = []
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == PROGRAM:
            texts(application, found)
    for text in found:
        print(text)


if __name__ == "__main__":
    main()
