#!/usr/bin/env bash
# Times the desktop program as a whole process on full-capacity data, side by side with a bare Qt
# window of the same widget kinds (zizu_bare_window): from the moment each is started until its
# window is mapped on one X display (Xvfb), alternating the two, RUNS times each. Prints each
# time, both medians and their ratio. The data folder holds the plain sources, so every start
# converts them. Each start has a private, existing HOME and DBUS_SESSION_BUS_ADDRESS=disabled:,
# so that neither side pays for a session bus being launched.
#   bash bench/time_desktop_start.sh BUILD_DIR [RUNS]
# Needs xvfb, x11-utils (xev) and xdotool (installed by tools/bootstrap).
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

# One watcher for the whole run: xev reports every window mapped on the root (there is no window
# manager, so a program's main window is a child of the root), and the script waits on its output.
# Polling with a program per look (xdotool) would keep a core busy and slow down the start being
# timed, the more so the more the program itself has to do.
mkfifo "$work/maps"
stdbuf -oL xev -root -event substructure >"$work/maps" 2>/dev/null &
xev_pid=$!
exec 4<"$work/maps"
trap 'kill "${xev_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# Milliseconds since the epoch, from the shell's own clock (no process started for it).
now_ms() {
  local t=${EPOCHREALTIME/[.,]/}
  echo $((t / 1000))
}

# Starts $1 in the data folder and prints the milliseconds until its window is mapped. A start
# that ends before its window appears is shown with what it printed and made again, twice at
# most.
time_start() {
  local start end pid attempt line
  for attempt in 1 2 3; do
    while read -r -t 0.05 line <&4; do :; done  # what earlier starts left unread
    start=$(now_ms)
    (cd "$work/data" && exec "$1" 2>"$work/stderr") &
    pid=$!
    end=
    while kill -0 "$pid" 2>/dev/null; do
      if read -r -t 1 line <&4 && [[ $line == MapNotify* ]]; then
        end=$(now_ms)
        break
      fi
    done
    if [[ -n $end ]] && xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then
      echo $((end - start))
      kill "$pid"
      wait "$pid" 2>/dev/null || true
      return
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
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
