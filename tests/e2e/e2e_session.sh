# Sourced by the e2e scripts: their working folder, the clean-up of everything they start, and
# Xvfb. The sourcing script defines die (a message, then exit 1) before it calls these.

# Waits until the command succeeds, polling every 0.05 s for at most $1 seconds.
wait_for() {
  local seconds=$1 i
  shift
  for ((i = 0; i < seconds * 20; i++)); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

# Ends every process in pids and removes the working folder.
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null
  done
  # A small disk a test mounted in the folder goes with it.
  findmnt -rn -o TARGET | grep -F "$work/" | xargs -r -n1 umount 2>/dev/null
  rm -rf "$work"
}

# Makes the working folder $work (named $1.XXXXXX in the temporary folder) with the three test
# sources of folder $2, the development marker and a private runtime folder. The processes added to
# the array pids are ended, and the folder removed, when the script exits.
make_work_folder() {
  local data=$2
  work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX") || die "no temporary folder"
  pids=()
  trap cleanup EXIT
  trap 'exit 1' INT TERM HUP
  cp "$data"/woordenboek.csv "$data"/rijmwoorden.txt "$data"/plaatsnamen.csv "$work"/ ||
    die "cannot copy the test data from $data"
  : >"$work/zizu-ontwikkeling.txt"
  mkdir -m 700 "$work/runtime"
}

# Starts Xvfb with a screen of $1 by $2 pixels on a free display and exports DISPLAY once the
# display answers (xdpyinfo). Xvfb writes the number, then its line end, once it takes connections;
# a server that went away at once (a display number freed by the test before us) is started again.
# -noreset: the server stays as it is when its last client leaves; resetting, it would refuse the
# next program started for a moment.
start_xvfb() {
  local attempt
  display_ready() { [[ -s $work/display && $(wc -l <"$work/display") -ge 1 ]]; }
  display_answers() { xdpyinfo >/dev/null 2>&1; }
  for attempt in 1 2 3; do
    : >"$work/display"
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "$1x$2x24" -dpi 96 3>"$work/display" \
      >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    wait_for 15 display_ready || die "Xvfb did not start: $(cat "$work/xvfb.log")"
    DISPLAY=:$(tr -d '\n' <"$work/display")
    export DISPLAY
    wait_for 5 display_answers && break
    ((attempt < 3)) || die "Xvfb on $DISPLAY does not answer: $(cat "$work/xvfb.log")"
  done
  unset WAYLAND_DISPLAY
}
