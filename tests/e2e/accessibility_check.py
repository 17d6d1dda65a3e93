"""Reads the desktop program's accessibility tree over AT-SPI and checks it.

Usage: accessibility_check.py APPLICATION_NAME
Run while the program shows the translation of "huis" (tests/e2e/data) with the focus in the
left list. Checks the roles and names of the windows and controls, that every node of the tree is
shown (no hidden control) and that the right list's lines are read as words. Then opens the help
window with F1 and the info window with "Info" and checks that both are dialogs. Prints what it
found wrong and exits 1, or exits 0.
"""

import subprocess
import sys
import time

import pyatspi

MAIN_CAPTION = ":: Brimmels woordenboek en rijmwoordenboek — Zizuzazaduravid"
HIDDEN_NAMES = {"Vertaalbureau", "Spelling Check", "Spellingregels", "Uitspraak", "sort2",
                "Gekopieerde tekst"}
SELECTORS = {"Brontaal": "Nederlands", "Doeltaal": "Brimmels Dialect", "Soort rijm": "Exact rijm"}
RIGHT_LINES = [("scheiding", ""), ("hoes, 't", "onz., Brimmels"), ("scheiding", ""),
               ("meervoud: hoezer, de", "Brimmels"), ("verkleinwoord: hoeske, 't", "Brimmels"),
               ("scheiding", "")]

faults = []


def fault(text):
    faults.append(text)


def wait_for(find, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    return None


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def children(node):
    return [c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c is not None]


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def walk(node, depth=0):
    yield node, depth
    for child in children(node):
        yield from walk(child, depth + 1)


def window(app, caption):
    return next((w for w in children(app) if w.name == caption), None)


def check_main_window(main):
    if main.getRoleName() != "frame":
        fault(f"the main window is a {main.getRoleName()!r}, expected a frame")
    nodes = list(walk(main))
    for node, _ in nodes:
        where = f"{node.getRoleName()} {node.name!r}"
        if node.name in HIDDEN_NAMES:
            fault(f"a hidden control is in the tree: {where}")
        if not {"showing", "visible"} <= states(node):
            fault(f"a node that is not shown is in the tree: {where}")
        if node is not main and node.getRoleName() in ("frame", "filler"):
            fault(f"a control inside the window is exposed as a {node.getRoleName()}: {where}")
    controls = {(n.getRoleName(), n.name): n for n, _ in nodes}
    for name, value in SELECTORS.items():
        selector = controls.get(("combo box", name))
        if selector is None:
            fault(f"no selector named {name!r}")
        elif text_of(selector) != value:
            fault(f"selector {name!r} has the value {text_of(selector)!r}, expected {value!r}")
    count = controls.get(("text", "Aantal resultaten"))
    if count is None:
        fault("no count display")
    elif "editable" in states(count) or "read only" not in states(count):
        fault(f"the count display is not read-only: {sorted(states(count))}")
    elif text_of(count) != "[3]":
        fault(f"the count display reads {text_of(count)!r}, expected '[3]'")
    for name in ("U zoekt het woord", "U zoekt een woord rijmend op"):
        edit = controls.get(("text", name))
        if edit is None or "editable" not in states(edit):
            fault(f"no editable search edit named {name!r}")
    right = controls.get(("list", "Vertaling"))
    lines = [(c.name, c.description) for c in children(right)] if right else []
    if lines != RIGHT_LINES:
        fault(f"the right list reads {lines}, expected {RIGHT_LINES}")
    if not all("selectable" in states(c) for c in (children(right) if right else [])):
        fault("a line of the right list is not selectable")


def check_dialog(app, caption, open_it):
    open_it()
    dialog = wait_for(lambda: window(application(sys.argv[1]), caption))
    if dialog is None:
        fault(f"the window {caption!r} did not appear in the tree")
        return
    if dialog.getRoleName() != "dialog":
        fault(f"the window {caption!r} is a {dialog.getRoleName()!r}, expected a dialog")
    buttons = [n.name for n, _ in walk(dialog) if n.getRoleName() == "push button"]
    if "Ok" not in buttons:
        fault(f"the window {caption!r} has no button 'Ok': {buttons}")
    subprocess.run(["xdotool", "key", "Escape"], check=False)


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    fault(f"{node.name!r} cannot be pressed")


def main():
    app = wait_for(lambda: application(sys.argv[1]))
    if app is None:
        print("accessibility_check: the program is not on the accessibility bus", file=sys.stderr)
        return 1
    main_window = window(app, MAIN_CAPTION)
    if main_window is None:
        fault(f"no window {MAIN_CAPTION!r}: {[w.name for w in children(app)]}")
    else:
        check_main_window(main_window)
        check_dialog(app, ":: Toelichting",
                     lambda: subprocess.run(["xdotool", "key", "F1"], check=False))
        info = next((n for n, _ in walk(main_window)
                     if n.getRoleName() == "push button" and n.name == "Info"), None)
        if info is None:
            fault("no button 'Info'")
        else:
            check_dialog(app, ":: Info", lambda: press(info))
    for text in faults:
        print(f"accessibility_check: {text}", file=sys.stderr)
    if not faults:
        print("accessibility_check: passed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
