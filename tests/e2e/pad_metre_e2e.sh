#!/usr/bin/env bash
# The pad's "Klemtoon" as a song writer uses it, by keyboard under Xvfb with openbox, read from
# outside over AT-SPI (pad_metre_check.py):
#   - a song typed into the pad opened with Alt+W: a label "[Refrein]" over an iambic couplet,
#     then an iambic stanza of four lines;
#   - "Klemtoon" switched on in the "Beeld" menu (Shift+Tab to its button, Space, Down to it):
#     the text's accessible description names the cursor line's beats, and at the stanza's first
#     line the metre and the form;
#   - Ctrl+S writes exactly the text typed, none of the marks;
#   - after a new start (the pad back with the saved song, "Klemtoon" still on) "Klemtoon"
#     switched off and on again is no edit: the pad is not marked unsaved, and Ctrl+Z leaves the
#     text as it was.
# Skipped (exit 77) when a tool it needs is missing.
#
# Usage: dbus-run-session -- pad_metre_e2e.sh PATH/TO/zizuzazaduravid tests/e2e/data
set -uo pipefail

e2e_name=pad_metre_e2e
# shellcheck source=e2e_session.sh
source "$(dirname "$(realpath "$0")")/e2e_session.sh"
read_arguments "$@"
for tool in Xvfb openbox xdotool xdpyinfo xprop dbus-update-activation-environment; do
  if ! command -v "$tool" >/dev/null; then
    echo "$e2e_name: skipped: $tool is missing"
    exit 77
  fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "$e2e_name: skipped: pyatspi is missing (python3-pyatspi)"
  exit 77
fi
[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} && $DBUS_SESSION_BUS_ADDRESS != disabled:* ]] ||
  die "no session bus: run it under dbus-run-session"
check=$(dirname "$(realpath "$0")")/pad_metre_check.py
app=$(basename "$program")

make_work_folder zizu-pad-metre-e2e "$data"
# Xvfb on a display number of its own from :100 up, away from the displays people sit at. The
# display is ours once its lock file names our server; a number another server took meanwhile
# (ours ends at once) is drawn again.
display_answers() { xdpyinfo >/dev/null 2>&1; }
display_ours() {
  [[ $(tr -d ' \n' 2>/dev/null <"/tmp/.X$number-lock") == "$xvfb_pid" ]] && display_answers
}
xvfb_settled() { display_ours || ! kill -0 "$xvfb_pid" 2>/dev/null; }
for ((attempt = 0; attempt < 10; attempt++)); do
  number=$((100 + RANDOM % 800))
  [[ -e /tmp/.X$number-lock ]] && continue
  Xvfb ":$number" -nolisten tcp -noreset -screen 0 1280x1024x24 -dpi 96 >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  export DISPLAY=:$number
  wait_for 10 xvfb_settled
  display_ours && break
done
display_ours || die "Xvfb did not start: $(cat "$work/xvfb.log")"
unset WAYLAND_DISPLAY
export XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
# The accessibility bus, started on demand by the session bus, gets its socket in this runtime
# folder, not in one it would share with every other test on the machine.
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR || die "cannot set the bus's environment"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 10 wm_running || die "openbox did not start: $(cat "$work/openbox.log")"

# Starts the program; program_pid receives its process.
start_program() {
  (cd "$work" && exec env PATH=/nonexistent QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$program") >>"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  wait_for 20 find_named '^:: Brimmels' || die "the main window did not appear"
  main=$REPLY
}
pad_check() { /usr/bin/python3 "$check" "$app" "$@"; }
described() { pad_check description "$1" || die "$2"; }
# Opens the "Beeld" menu from the text and chooses "Klemtoon", its fifth entry.
toggle_klemtoon() {
  xdotool key shift+Tab
  pad_check focus Beeld || die "Shift+Tab from the text did not reach \"Beeld\""
  xdotool key space
  xdotool key Down Down Down Down Down Return
}

song_lines=("[Refrein]" "De zon gaat op, de dag begint" "wij lopen zingend door de wind" ""
  "De boer rijdt met zijn kar naar huis" "de kat ligt slapend in het gras"
  "de molen draait met veel gedruis" "en zingt een liedje voor de klas")
song=$(printf '%s\n' "${song_lines[@]}")

# --- The song typed, "Klemtoon" off ---------------------------------------------------------------
start_program
xdotool windowactivate --sync "$main"
xdotool key alt+w
wait_for 10 find_named '^:: Werkblad — naamloos' || die "Alt+W did not open the pad"
pad_check focus Tekst || die "the pad's text does not have the focus"
for ((i = 0; i < ${#song_lines[@]}; i++)); do
  ((i == 0)) || xdotool key Return
  xdotool type --delay 15 "${song_lines[i]}"
done
described '^Regel 8: 8 lettergrepen, rijm C(, [^h]|$)' \
  "the last line is not described by its count and letter alone"

# --- "Klemtoon" on: the beats, the metre and the form ---------------------------------------------
toggle_klemtoon
described '^Regel 8: 8 lettergrepen, rijm C, 4 heffingen(,|$)' \
  "with \"Klemtoon\" (the fifth entry of \"Beeld\") on the last line names no 4 beats"
xdotool key Up Up Up
described '^Regel 5: 8 lettergrepen, rijm B, 4 heffingen, jambisch, vorm 4A 4B 4A 4B(,|$)' \
  "the stanza's first line is not described with its beats, metre and form"

# --- Saved: the text as typed, without marks ------------------------------------------------------
xdotool key ctrl+s
wait_for 10 find_named '^Opslaan als$' || die "Ctrl+S did not ask for a name"
xdotool windowactivate --sync "$REPLY"
xdotool key ctrl+a
xdotool type --delay 15 "$work/lied.txt"
xdotool key Return
wait_for 10 find_named '^:: Werkblad — lied\.txt$' || die "the pad was not saved as lied.txt"
printf '%s' "$song" >"$work/expected.txt"
cmp -s "$work/lied.txt" "$work/expected.txt" ||
  die "lied.txt holds [$(cat -A "$work/lied.txt")], expected [$(cat -A "$work/expected.txt")]"

# --- Off and on again after a new start: no edit --------------------------------------------------
kill -s TERM "$program_pid"
wait "$program_pid" || die "the program ended with status $? on SIGTERM"
start_program
wait_for 20 find_named '^:: Werkblad — lied\.txt$' ||
  die "the next start did not bring the pad back"
xdotool windowactivate --sync "$REPLY"
pad_check focus Tekst || die "the pad's text does not have the focus after the new start"
xdotool key ctrl+End
described '^Regel 8: .*, 4 heffingen' "\"Klemtoon\" was not remembered"
toggle_klemtoon
described '^Regel 8: 8 lettergrepen, rijm C(, [^h]|$)' "\"Klemtoon\" did not go off"
toggle_klemtoon
described '^Regel 8: .*, 4 heffingen' "\"Klemtoon\" did not come on again"
wait_for 5 find_named '^:: Werkblad — lied\.txt$' ||
  die "switching \"Klemtoon\" marked the pad unsaved"
# Ctrl+Home after Ctrl+Z: once the description is the first line's, Ctrl+Z has been handled.
xdotool key ctrl+z ctrl+Home
described '^Regel 1: ' "the cursor did not go to the first line"
text=$(pad_check text && echo .) || die "the pad's text could not be read"
text=${text%.}  # its last line end too, if it had one
[[ $text == "$song" ]] || die "after Ctrl+Z the pad holds [$text], expected [$song]"
kill -0 "$program_pid" 2>/dev/null || die "the program ended during the session"
echo "$e2e_name: passed"
