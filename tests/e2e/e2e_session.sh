# Sourced by the e2e scripts: their arguments, their working folder, the clean-up of everything
# they start, Xvfb, windows by caption and reading the selections. The sourcing script sets
# e2e_name (its name in messages) first.
e2e_name=${e2e_name:-e2e}

# Says what failed, with the program's output when there is any, and ends the script with 1.
die() {
  echo "$e2e_name: FAILED: $*" >&2
  if [[ -n ${work:-} && -s $work/program.log ]]; then
    echo "--- program output ---" >&2
    cat "$work/program.log" >&2
  fi
  exit 1
}

# Checks the script's arguments PROGRAM DATA_DIR ("$@"); sets program and data to their full
# paths and zizu to the zizu beside the program.
read_arguments() {
  [[ $# -eq 2 ]] || die "usage: $e2e_name.sh PROGRAM DATA_DIR"
  program=$(realpath "$1") || die "program not found: $1"
  data=$(realpath "$2") || die "data folder not found: $2"
  zizu=$(dirname "$program")/zizu
  [[ -x $program ]] || die "not an executable: $program"
  [[ -x $zizu ]] || die "zizu not found next to the program: $zizu"
}

# Checks that every tool named in "$@" is installed.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || die "$tool is missing (Debian packages xvfb, xdotool, xclip, x11-utils)"
  done
}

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

# Ends every process in pids, the last started first, so that the program ends while its display
# and window manager are still there (an X server taken away under a program that is ending makes
# Qt end it in the middle); one that does not end within 10 s is killed. Then removes the working
# folder.
cleanup() {
  local i n pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid=${pids[i]}
    kill "$pid" 2>/dev/null || continue
    for ((n = 0; n < 200; n++)); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  # A small disk a test mounted in the folder goes with it.
  findmnt -rn -o TARGET | grep -F "$work/" | xargs -r -n1 umount 2>/dev/null
  rm -rf "$work"
}

# Makes the working folder $work (named $1.XXXXXX in the temporary folder) with the three test
# sources of folder $2, the development marker, a private runtime folder and the XDG folders the
# program keeps its settings and files in. The processes added to the array pids are ended, and
# the folder removed, when the script exits.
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
  # The program's settings, kept copies and own files stay in the folder: a test neither reads
  # what the machine's user (or an earlier run) left, such as a pad remembered open, nor leaves
  # anything behind.
  export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data"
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

# --- Windows by their caption ---------------------------------------------------------------------
# REPLY receives the id of a visible window whose caption matches the regular expression $1.
find_named() {
  REPLY=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [[ -n $REPLY ]]
}
gone_named() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# --- Reading the clipboard and the primary selection ----------------------------------------------
# Before each action a marker text of our own is put into the selection; after the action the
# selection is read until it holds something else, so that a copy that did not happen is never
# mistaken for one that did. REPLY receives what the action put there.
marker_count=0
read_selection() { xclip -o -selection "$1" -t UTF8_STRING 2>/dev/null; }
selection_is() { [[ $(read_selection "$1") == "$2" ]]; }
selection_changed() {
  local value
  value=$(read_selection "$1") || return 1
  [[ $value != "$2" ]] || return 1
  REPLY=$value
}
# Runs the action $2… with a marker in the selection $1 (clipboard or primary); REPLY receives
# what the action put there.
grab() {
  local selection=$1 marker
  shift
  marker_count=$((marker_count + 1))
  marker="@@$e2e_name-$marker_count@@"
  printf '%s' "$marker" | xclip -quiet -selection "$selection" -i >/dev/null 2>&1 &
  pids+=($!)
  wait_for 5 selection_is "$selection" "$marker" || die "cannot set the $selection selection"
  "$@" || die "action failed: $*"
  wait_for 10 selection_changed "$selection" "$marker" ||
    die "nothing reached the $selection selection after: $*"
}
