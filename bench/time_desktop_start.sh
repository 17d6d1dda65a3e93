#!/usr/bin/env bash
# Times the desktop program as a whole process on full-capacity data, side by side with a bare Qt
# window of the same widget kinds (zizu_bare_window): from the moment each is started until its
# window is mapped on one X display (Xvfb), alternating the two, RUNS times each. Prints each
# time, both medians and their ratio. The data folder holds the plain sources, so every start
# converts them. Each start has a private, existing HOME and DBUS_SESSION_BUS_ADDRESS=disabled:,
# so that neither side pays for a session bus being launched.
#   bash bench/time_desktop_start.sh BUILD_DIR [RUNS]
# Needs xvfb and xdotool (installed by tools/bootstrap).
set -euo pipefail

build=$(cd "${1:?usage: time_desktop_start.sh BUILD_DIR [RUNS]}" && pwd)
runs=${2:-7}
work=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

"$build/zizu_generate_data" "$work/data" >/dev/null
# A marker file in the data folder skips the goodbye when the program is stopped.
touch "$work/data/zizu-ontwikkeling.txt"
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

exec 3>"$work/display"
# -noreset: each program is the only client when it ends; a resetting server would refuse the next
# start for a moment.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$work/display")"
export QT_QPA_PLATFORM=xcb HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
export DBUS_SESSION_BUS_ADDRESS=disabled:

# Starts $1 in the data folder and prints the milliseconds until its window is mapped. A start
# that ends before its window appears is shown with what it printed and made again, twice at
# most: under load a client may now and then fail to reach the display at once.
time_start() {
  local start pid attempt
  for attempt in 1 2 3; do
    start=$(date +%s%N)
    (cd "$work/data" && exec "$1" 2>"$work/stderr") &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.002
    done
    if kill -0 "$pid" 2>/dev/null; then
      echo $((($(date +%s%N) - start) / 1000000))
      kill "$pid"
      wait "$pid" 2>/dev/null || true
      return
    fi
    echo "$1 ended before its window appeared (start $attempt of 3):" >&2
    sed 's/^/  /' "$work/stderr" >&2
  done
  exit 1
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$(((runs + 1) / 2))p"; }

ours=()
bare=()
for run in $(seq "$runs"); do
  bare+=("$(time_start "$build/zizu_bare_window")")
  ours+=("$(time_start "$build/zizuzazaduravid")")
  echo "run $run: bare Qt window ${bare[-1]} ms, zizuzazaduravid ${ours[-1]} ms"
done
bare_median=$(median "${bare[@]}")
ours_median=$(median "${ours[@]}")
echo "start to window mapped, median over ${runs} runs:" \
  "bare Qt window ${bare_median} ms, zizuzazaduravid ${ours_median} ms," \
  "ratio $(awk -v a="$ours_median" -v b="$bare_median" 'BEGIN { printf "%.2f", a / b }')"
