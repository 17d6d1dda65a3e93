#!/usr/bin/python3
"""Fails when a file of src/ includes a layer above its own, or a Qt header below the windows.

The layers, lowest first: store < verse < search < present < pad < ui/common < ui/pad <
ui/main_window < ui (the program's main). cli stands beside the windows: it may include every
layer up to pad, and no window. A file may include its own layer and every layer below it.
"""
import pathlib
import re
import sys

RANKS = {
    "store": 0,
    "verse": 1,
    "search": 2,
    "present": 3,
    "pad": 4,
    "ui/common": 5,
    "cli": 5,
    "ui/pad": 6,
    "ui/main_window": 7,
    "ui": 8,
}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(relative):
    """The layer a path below src/ belongs to: its room under ui/, else its first folder."""
    parts = pathlib.PurePosixPath(relative).parts
    if parts[0] == "ui" and len(parts) > 2:
        return "ui/" + parts[1]
    return parts[0]


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        own = layer_of(path.relative_to(src).as_posix())
        if own not in RANKS:
            faults.append(f"{path}: outside every layer")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, target = match.groups()
            if quote == "<":
                if RANKS[own] < RANKS["ui/common"] and re.match(r"Q[A-Za-z]", target):
                    faults.append(f"{path}:{number}: Qt header <{target}> below the windows")
                continue
            theirs = layer_of(target)
            if theirs not in RANKS:
                continue
            if own == "cli" and theirs.startswith("ui"):
                faults.append(f"{path}:{number}: cli includes the window layer {target}")
            elif theirs == "cli" and own != "cli":
                faults.append(f"{path}:{number}: {own} includes {target} of zizu")
            elif RANKS[theirs] > RANKS[own]:
                faults.append(f"{path}:{number}: {own} includes {target} of the layer above")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
