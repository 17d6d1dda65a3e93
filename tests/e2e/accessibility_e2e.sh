#!/usr/bin/env bash
# The desktop program's accessibility tree as a screen reader reads it: the program under Xvfb,
# on a session bus of its own with the AT-SPI bus beside it, shows the translation of "huis"
# (typed with the focus on the empty left list at start, then Enter and Down), and
# accessibility_check.py reads the tree over AT-SPI and checks it.
#
# Usage: dbus-run-session -- accessibility_e2e.sh PATH/TO/zizuzazaduravid tests/e2e/data
# Needs Xvfb, xdotool, at-spi2-core and python3-pyatspi. Exit status 0 when everything matched.
set -uo pipefail

die() {
  echo "accessibility_e2e: FAILED: $*" >&2
  [[ -n ${work:-} && -s $work/program.log ]] && cat "$work/program.log" >&2
  exit 1
}

[[ $# -eq 2 ]] || die "usage: accessibility_e2e.sh PROGRAM DATA_DIR"
[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} && $DBUS_SESSION_BUS_ADDRESS != disabled:* ]] ||
  die "no session bus: run it under dbus-run-session"
for tool in Xvfb xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || die "$tool is missing (Debian packages xvfb, xdotool, x11-utils)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || die "pyatspi is missing (python3-pyatspi)"
program=$(realpath "$1") || die "program not found: $1"
data=$(realpath "$2") || die "data folder not found: $2"
check=$(dirname "$(realpath "$0")")/accessibility_check.py

work=$(mktemp -d "${TMPDIR:-/tmp}/zizu-a11y.XXXXXX") || die "no temporary folder"
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

wait_for() {
  local seconds=$1 i
  shift
  for ((i = 0; i < seconds * 20; i++)); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

cp "$data"/woordenboek.csv "$data"/rijmwoorden.txt "$data"/plaatsnamen.csv "$work"/ ||
  die "cannot copy the test data from $data"
: >"$work/zizu-ontwikkeling.txt"
mkdir -m 700 "$work/runtime"

# Xvfb on a free display: it writes the number, then its line end, once it takes connections.
# The program starts only when the display answers; a server that went away at once (a display
# number freed by the test before us) is started again.
display_ready() { [[ -s $work/display && $(wc -l <"$work/display") -ge 1 ]]; }
display_answers() { xdpyinfo >/dev/null 2>&1; }
for attempt in 1 2 3; do
  : >"$work/display"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 -dpi 96 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  wait_for 15 display_ready || die "Xvfb did not start: $(cat "$work/xvfb.log")"
  DISPLAY=:$(tr -d '\n' <"$work/display")
  export DISPLAY
  wait_for 5 display_answers && break
  ((attempt < 3)) || die "Xvfb on $DISPLAY does not answer: $(cat "$work/xvfb.log")"
done
unset WAYLAND_DISPLAY

(cd "$work" && exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  XDG_RUNTIME_DIR="$work/runtime" "$program") >"$work/program.log" 2>&1 &
pids+=($!)
find_window() { wid=$(xdotool search --onlyvisible --name '^:: Brimmels' 2>/dev/null | head -n 1) && [[ -n $wid ]]; }
wait_for 20 find_window || die "the main window did not appear"
# A click on the title makes the window the active one (there is no window manager) and leaves
# the focus where it starts, on the empty left list.
xdotool mousemove --window "$wid" 300 20 click 1
sleep 0.3
xdotool type --delay 40 huis
xdotool key Return Down

/usr/bin/python3 "$check" "$(basename "$program")" || die "the accessibility tree is not as expected"
echo "accessibility_e2e: passed"
