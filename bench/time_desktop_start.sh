#!/usr/bin/env bash
# Times the desktop program as a whole process on full-capacity data: from the moment it is
# started until its main window is mapped on an X display (Xvfb), five times, and prints each
# time and the median. The data folder holds the plain sources, so every start converts them.
#   bash bench/time_desktop_start.sh BUILD_DIR [RUNS]
# Needs xvfb and xdotool (installed by tools/bootstrap).
set -euo pipefail

build=$(cd "${1:?usage: time_desktop_start.sh BUILD_DIR [RUNS]}" && pwd)
runs=${2:-5}
work=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

"$build/zizu_generate_data" "$work/data" >/dev/null
# A marker file in the data folder skips the goodbye when the program is stopped.
touch "$work/data/zizu-ontwikkeling.txt"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$work/display")"
export QT_QPA_PLATFORM=xcb

times=()
for run in $(seq "$runs"); do
  start=$(date +%s%N)
  (cd "$work/data" && exec "$build/zizuzazaduravid") &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "the program ended before its window appeared" >&2
      exit 1
    fi
    sleep 0.005
  done
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  times+=("$ms")
  echo "run $run: ${ms} ms"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
echo "start to main window mapped: median ${median} ms over ${runs} runs"
