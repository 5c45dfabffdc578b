#!/usr/bin/env python3
"""Reads the player through AT-SPI as a screen reader does.

  atspi_walk.py list            every object of the player's windows: depth, role, name,
                                states showing/checked, value for sliders
  atspi_walk.py described       every object with a description: role, name, description
  atspi_walk.py press NAME      runs the press action of the button named NAME
  atspi_walk.py focus SECONDS   prints, for SECONDS, every event a screen reader hears
                                (focus, name, state and value changes) with its object
"""
import sys
import time

import pyatspi
from gi.repository import GLib


def player():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "wavelon":
            return app
    return None


def describe(obj):
    role = obj.getRoleName()
    name = obj.name or ""
    states = obj.getState()
    flags = []
    if states.contains(pyatspi.STATE_SHOWING):
        flags.append("showing")
    if states.contains(pyatspi.STATE_CHECKED):
        flags.append("checked")
    value = ""
    try:
        value = " value=%g" % obj.queryValue().currentValue
    except NotImplementedError:
        pass
    return "%s '%s'%s%s" % (role, name, " [" + ",".join(flags) + "]" if flags else "", value)


def walk(obj, depth):
    print("%s%s" % ("  " * depth, describe(obj)))
    for child in obj:
        if child is not None:
            walk(child, depth + 1)


def described(obj):
    if obj.description:
        print("%s '%s': %s" % (obj.getRoleName(), obj.name or "", obj.description))
    for child in obj:
        if child is not None:
            described(child)


def find(obj, name, role):
    if obj.name == name and obj.getRoleName() == role:
        return obj
    for child in obj:
        if child is not None:
            hit = find(child, name, role)
            if hit is not None:
                return hit
    return None


def press(name):
    button = find(player(), name, "push button")
    if button is None:
        sys.exit("no button named %s" % name)
    actions = button.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i).lower() == "press":
            actions.doAction(i)
            return
    sys.exit("%s has no press action" % name)


def watch(seconds):
    def heard(event):
        source = event.source
        print("%s: %s" % (event.type, describe(source)), flush=True)

    pyatspi.Registry.registerEventListener(heard, "object", "window", "focus")
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop())
    print("listening", flush=True)
    pyatspi.Registry.start()


def main():
    command = sys.argv[1]
    deadline = time.time() + 10
    while player() is None:
        if time.time() > deadline:
            sys.exit("the player is not on the accessibility bus")
        time.sleep(0.2)
    if command == "list":
        walk(player(), 0)
    elif command == "described":
        described(player())
    elif command == "press":
        press(sys.argv[2])
    elif command == "focus":
        watch(float(sys.argv[2]))


if __name__ == "__main__":
    main()
