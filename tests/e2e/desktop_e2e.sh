#!/usr/bin/env bash
# The desktop program as a user drives it, under Xvfb with xdotool and xclip:
#   - a word lookup typed in mixed case into the lookup edit, Enter, the results walked with the
#     keyboard and copied line by line with Ctrl+C, a translation line copied from the right list;
#   - a rhyme search typed into the rhyme edit, Enter, the same checks;
#   - the dialect picked as source language in its selector, and a lookup in the dialect;
#   - the count display and the lookup edit read through the X primary selection (a triple click
#     selects an edit's text), so no screenshot is needed;
#   - the window's class and icon, and closing with "Einde" (no goodbye message, since the
#     development marker file is there).
# Expected results are fixed below for the data in tests/e2e/data and are also compared with what
# zizu prints for the same folder.
#
# Usage: desktop_e2e.sh PATH/TO/zizuzazaduravid tests/e2e/data
# zizu is taken from the program's folder. Exit status 0 when everything matched, 1 otherwise.
set -uo pipefail

die() {
  echo "desktop_e2e: FAILED: $*" >&2
  if [[ -n ${work:-} && -s $work/program.log ]]; then
    echo "--- program output ---" >&2
    cat "$work/program.log" >&2
  fi
  exit 1
}

[[ $# -eq 2 ]] || die "usage: desktop_e2e.sh PROGRAM DATA_DIR"
for tool in Xvfb xdotool xclip xprop; do
  command -v "$tool" >/dev/null || die "$tool is missing (Debian packages xvfb, xdotool, xclip, x11-utils)"
done
program=$(realpath "$1") || die "program not found: $1"
data=$(realpath "$2") || die "data folder not found: $2"
zizu=$(dirname "$program")/zizu
[[ -x $program ]] || die "not an executable: $program"
[[ -x $zizu ]] || die "zizu not found next to the program: $zizu"

# --- Clean-up of everything started here ---------------------------------------------------------
work=$(mktemp -d "${TMPDIR:-/tmp}/zizu-e2e.XXXXXX") || die "no temporary folder"
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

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

# --- Working folder: the test sources and the development marker ---------------------------------
cp "$data"/woordenboek.csv "$data"/rijmwoorden.txt "$data"/plaatsnamen.csv "$work"/ ||
  die "cannot copy the test data from $data"
: >"$work/zizu-ontwikkeling.txt"
mkdir -m 700 "$work/runtime"

# --- Xvfb on a free display (Xvfb picks it and reports its number) -------------------------------
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 -dpi 96 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
pids+=($!)
display_ready() { [[ $(wc -l <"$work/display") -ge 1 ]]; }  # the number and a line end
wait_for 15 display_ready || die "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=:$(tr -d '\n' <"$work/display")
export DISPLAY
unset WAYLAND_DISPLAY

# --- Expected results, from zizu on the same folder -----------------------------------------------
lookup_typed="HUis"   # the lookup edit lower-cases A to Z as they are typed
lookup_text="huis"
rhyme_typed="EuR"
rhyme_text="eur"
expected_lookup=$'huis\nHuisberg\nhuisdeur'
expected_rhyme=$'deur\nhuisdeur\ngeur\nkleur'
zizu_lookup=$("$zizu" zoek "$lookup_text" --data "$work") || die "zizu zoek failed"
zizu_rhyme=$("$zizu" rijm "$rhyme_text" --data "$work") || die "zizu rijm failed"
[[ $zizu_lookup == "$expected_lookup" ]] ||
  die "zizu zoek $lookup_text printed [$zizu_lookup], expected [$expected_lookup]"
[[ $zizu_rhyme == "$expected_rhyme" ]] ||
  die "zizu rijm $rhyme_text printed [$zizu_rhyme], expected [$expected_rhyme]"
mapfile -t copies_huis < <("$zizu" vertaal huis --kopie --data "$work")
mapfile -t copies_deur < <("$zizu" vertaal deur --kopie --data "$work")
expected_dialect=$'hoes\nHoesberg\nhoesdeur'
zizu_dialect=$("$zizu" zoek hoes --taal brimmels --data "$work") || die "zizu zoek --taal brimmels failed"
[[ $zizu_dialect == "$expected_dialect" ]] ||
  die "zizu zoek hoes --taal brimmels printed [$zizu_dialect], expected [$expected_dialect]"
mapfile -t copies_hoes < <("$zizu" vertaal hoes --taal brimmels --kopie --data "$work")

# --- The program, started in the working folder --------------------------------------------------
(cd "$work" && exec env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$program") \
  >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

find_window() { wid=$(xdotool search --onlyvisible --name '^:: ' 2>/dev/null | head -n 1) && [[ -n $wid ]]; }
wid=
wait_for 20 find_window || die "the main window did not appear"
kill -0 "$program_pid" 2>/dev/null || die "the program ended at start"

eval "$(xdotool getwindowgeometry --shell "$wid")"
[[ ${WIDTH:-0} -gt 0 ]] || die "no geometry for window $wid"
# The layout is given at 96 dpi for a client area of 807 x 458; Qt may scale it.
scale=$(awk -v w="$WIDTH" 'BEGIN { printf "%.4f", w / 807 }')
echo "desktop_e2e: window $wid, ${WIDTH}x${HEIGHT}, scale $scale, display $DISPLAY"

# Moves the pointer to a point of the client area given in 96-dpi layout coordinates.
move_to() {
  local x y
  x=$(awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s }')
  y=$(awk -v v="$2" -v s="$scale" 'BEGIN { printf "%d", v * s }')
  xdotool mousemove --window "$wid" "$x" "$y"
}
click_at() { move_to "$1" "$2" && xdotool click 1; }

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
grab() {
  local selection=$1 marker
  shift
  marker_count=$((marker_count + 1))
  marker="@@zizu-e2e-$marker_count@@"
  printf '%s' "$marker" | xclip -quiet -selection "$selection" -i >/dev/null 2>&1 &
  pids+=($!)
  wait_for 5 selection_is "$selection" "$marker" || die "cannot set the $selection selection"
  "$@" || die "action failed: $*"
  wait_for 10 selection_changed "$selection" "$marker" ||
    die "nothing reached the $selection selection after: $*"
}
copy_with_ctrl_c() { grab clipboard xdotool key ctrl+c; }
expect_copy() {
  copy_with_ctrl_c
  [[ $REPLY == "$1" ]] || die "$2: Ctrl+C copied [$REPLY], expected [$1]"
}
# Selects the whole text of an edit with a triple click; X puts it into the primary selection.
read_edit() {
  move_to "$1" "$2"
  grab primary xdotool click --repeat 3 --delay 80 1
}

# Walks the left list from its first line down with the keyboard, copying each line with
# Ctrl+C, and compares the lines with the expected ones. The list holds no two equal lines next
# to each other, so a copy equal to the one before means the last line was reached.
walk_left_list() {
  local expected=$1 what=$2 lines="" previous="" i
  click_at 60 117
  xdotool key Home
  copy_with_ctrl_c
  lines=$REPLY
  previous=$REPLY
  for ((i = 0; i < 40; i++)); do
    xdotool key Down
    copy_with_ctrl_c
    [[ $REPLY == "$previous" ]] && break
    lines+=$'\n'$REPLY
    previous=$REPLY
  done
  [[ $lines == "$expected" ]] || die "$what: the left list holds [$lines], expected [$expected]"
}

# Selects line $1 (0-based) of the left list, then line $2 of the right list, leaving the focus
# in the right list.
select_lines() {
  click_at 60 117
  xdotool key Home
  local i
  for ((i = 0; i < $1; i++)); do xdotool key Down; done
  click_at 420 117
  xdotool key Home
  for ((i = 0; i < $2; i++)); do xdotool key Down; done
}

# Layout points (96-dpi client coordinates) of the controls used here.
lookup_edit=(60 344)
rhyme_edit=(60 392)
count_display=(340 67)
source_language=(60 94)
einde_button=(766 427)

# --- Word lookup ------------------------------------------------------------------------------------
click_at "${lookup_edit[@]}"
xdotool type --delay 40 "$lookup_typed"
xdotool key Return
read_edit "${lookup_edit[@]}"
[[ $REPLY == "$lookup_text" ]] || die "the lookup edit shows [$REPLY], expected [$lookup_text]"
read_edit "${count_display[@]}"
[[ $REPLY == "[3]" ]] || die "after the lookup the count display shows [$REPLY], expected [[3]]"
walk_left_list "$zizu_lookup" "lookup of $lookup_typed"

# "huis": line 0 of the left list; right list: separator, main line, separator, plural line.
select_lines 0 3
expect_copy "hoezer, de" "plural line of hoes"
[[ ${copies_huis[3]-} == "hoezer, de" ]] || die "zizu vertaal huis --kopie, line 4: [${copies_huis[3]-}]"
select_lines 0 1
expect_copy "${copies_huis[1]-}" "main line of hoes (as zizu vertaal --kopie)"
[[ $REPLY == "hoes, 't"* ]] || die "main line of hoes: Ctrl+C copied [$REPLY]"
# With the left list focused, Ctrl+C copies its selected line unchanged.
click_at 60 117
xdotool key End
expect_copy "huisdeur" "last line of the left list"

# --- Rhyme search -----------------------------------------------------------------------------------
click_at "${rhyme_edit[@]}"
xdotool type --delay 40 "$rhyme_typed"
xdotool key Return
read_edit "${rhyme_edit[@]}"
[[ $REPLY == "$rhyme_text" ]] || die "the rhyme edit shows [$REPLY], expected [$rhyme_text]"
read_edit "${count_display[@]}"
[[ $REPLY == "[4]" ]] || die "after the rhyme search the count display shows [$REPLY], expected [[4]]"
walk_left_list "$zizu_rhyme" "rhyme search on $rhyme_typed"

# "deur": line 0; its plural line is line 3 of the right list.
select_lines 0 3
expect_copy "dööre, de" "plural line of döör"
[[ ${copies_deur[3]-} == "dööre, de" ]] || die "zizu vertaal deur --kopie, line 4: [${copies_deur[3]-}]"
select_lines 0 4
expect_copy "deurke, 't" "diminutive line of döör"

# --- Dialect as the source language, picked in the selector with the keyboard -----------------
click_at "${source_language[@]}"
sleep 0.5  # the drop-down list opens
xdotool key Down Return
click_at "${lookup_edit[@]}"
xdotool type --delay 40 "HOES"
xdotool key Return
read_edit "${count_display[@]}"
[[ $REPLY == "[3]" ]] || die "after the dialect lookup the count display shows [$REPLY], expected [[3]]"
walk_left_list "$zizu_dialect" "dialect lookup of HOES"
# "hoes": its Dutch main line is line 1 of the right list.
select_lines 0 1
expect_copy "${copies_hoes[1]-}" "Dutch main line of hoes (as zizu vertaal --kopie)"
[[ $REPLY == "huis"* ]] || die "Dutch main line of hoes: Ctrl+C copied [$REPLY]"

# --- Window class (the desktop entry's StartupWMClass) and icon ---------------------------------
wm_class=$(xprop -id "$wid" WM_CLASS)
[[ $wm_class == *'"zizuzazaduravid"'* ]] || die "WM_CLASS is [$wm_class], expected zizuzazaduravid"
xprop -id "$wid" _NET_WM_ICON | grep -q 'Icon (' || die "the window has no icon (_NET_WM_ICON)"

# --- Closing with "Einde": no goodbye message with the marker file, so the program ends ---------
kill -0 "$program_pid" 2>/dev/null || die "the program ended during the test"
click_at "${einde_button[@]}"
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_for 10 program_ended || die "the program did not end after Einde (goodbye message shown?)"
wait "$program_pid"
status=$?
[[ $status -eq 0 ]] || die "the program ended with status $status"

echo "desktop_e2e: passed"
