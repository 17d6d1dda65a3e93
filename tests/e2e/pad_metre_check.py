"""Reads the writing pad's text over AT-SPI, for pad_metre_e2e.sh.

Usage: pad_metre_check.py APPLICATION_NAME focus NAME
           waits until the pad's control NAME has the keyboard focus
       pad_metre_check.py APPLICATION_NAME description PATTERN
           waits until the accessible description of the pad's text matches the regular
           expression PATTERN (searched, not matched whole), and prints it
       pad_metre_check.py APPLICATION_NAME text
           prints the pad's whole text, as it stands, without a line end after it
Each waits at most 15 seconds; exits 1 with what it saw last, or 0.
"""

import re
import sys
import time

import pyatspi

PAD_CAPTION = ":: Werkblad"
# The long lists (rhymes, search results) hold none of the controls looked for: not walked.
NOT_WALKED = {"list", "table", "tree", "popup menu"}


def children(node):
    return [c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c is not None]


def walk(node):
    yield node
    if node.getRoleName() in NOT_WALKED:
        return
    for child in children(node):
        yield from walk(child)


def pad():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.name == sys.argv[1]:
            return next((w for w in children(app) if w.name.startswith(PAD_CAPTION)), None)
    return None


def control(name, role=None):
    window = pad()
    if window is None:
        return None
    return next((n for n in walk(window)
                 if n.name == name and (role is None or n.getRoleName() == role)), None)


def pad_text():
    return control("Tekst", "text")


def wait_for(check, seconds=15):
    end = time.time() + seconds
    while True:
        try:
            if check():
                return True
        except Exception:  # a node that went away while it was read: read again
            pass
        if time.time() > end:
            return False
        time.sleep(0.1)


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    command, argument = sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else None
    seen = {"value": None}

    def focused():
        node = control(argument)
        seen["value"] = node and sorted(pyatspi.stateToString(s)
                                        for s in node.getState().getStates())
        return node is not None and node.getState().contains(pyatspi.STATE_FOCUSED)

    def described():
        seen["value"] = pad_text().description
        return re.search(argument, seen["value"]) is not None

    if command == "focus" and argument is not None:
        if not wait_for(focused):
            print(f"pad_metre_check: {argument!r} did not get the focus (its states: "
                  f"{seen['value']})", file=sys.stderr)
            return 1
    elif command == "description" and argument is not None:
        if not wait_for(described):
            print(f"pad_metre_check: the text's description is {seen['value']!r}, expected "
                  f"{argument!r}", file=sys.stderr)
            return 1
        print(f"pad_metre_check: {seen['value']}")
    elif command == "text":
        if not wait_for(lambda: pad_text() is not None):
            print("pad_metre_check: the pad's text is not in the tree", file=sys.stderr)
            return 1
        sys.stdout.write(pad_text().queryText().getText(0, -1))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
