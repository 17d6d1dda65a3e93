#!/usr/bin/env bash
# The desktop program's accessibility tree as a screen reader reads it: the program under Xvfb,
# on a session bus of its own with the AT-SPI bus beside it, shows the translation of "huis"
# (typed with the focus on the empty left list at start, then Enter and Down), and
# accessibility_check.py reads the tree over AT-SPI and checks it.
#
# Usage: dbus-run-session -- accessibility_e2e.sh PATH/TO/zizuzazaduravid tests/e2e/data
# Needs Xvfb, xdotool, at-spi2-core and python3-pyatspi. Exit status 0 when everything matched.
set -uo pipefail

e2e_name=accessibility_e2e
# shellcheck source=e2e_session.sh
source "$(dirname "$(realpath "$0")")/e2e_session.sh"

[[ $# -eq 2 ]] || die "usage: accessibility_e2e.sh PROGRAM DATA_DIR"
[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} && $DBUS_SESSION_BUS_ADDRESS != disabled:* ]] ||
  die "no session bus: run it under dbus-run-session"
need_tools Xvfb xdotool xdpyinfo
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || die "pyatspi is missing (python3-pyatspi)"
program=$(realpath "$1") || die "program not found: $1"
data=$(realpath "$2") || die "data folder not found: $2"
check=$(dirname "$(realpath "$0")")/accessibility_check.py

make_work_folder zizu-a11y "$data"
start_xvfb 1280 1024

(cd "$work" && exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  XDG_RUNTIME_DIR="$work/runtime" "$program") >"$work/program.log" 2>&1 &
pids+=($!)
wait_for 20 find_named '^:: Brimmels' || die "the main window did not appear"
wid=$REPLY
# A click on the title makes the window the active one (there is no window manager) and leaves
# the focus where it starts, on the empty left list.
xdotool mousemove --window "$wid" 300 20 click 1
sleep 0.3
xdotool type --delay 40 huis
xdotool key Return Down

/usr/bin/python3 "$check" "$(basename "$program")" || die "the accessibility tree is not as expected"
echo "accessibility_e2e: passed"
