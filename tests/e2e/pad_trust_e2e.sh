#!/usr/bin/env bash
# The pad under Xvfb as a login leaves it: nobody owns the clipboard or the primary selection.
#   - Ctrl+V, Shift+Insert and a middle click in the pad's text, and Ctrl+V in its find bar,
#     paste nothing and end nothing; the text typed before is still there;
#   - SIGTERM, then SIGHUP, sent right after typing (well within the pad's keeping delay) end the
#     program with status 0, and the next start brings the pad back with every word typed.
#
# Usage: pad_trust_e2e.sh PATH/TO/zizuzazaduravid tests/e2e/data
# Exit status 0 when everything held, 1 otherwise.
set -uo pipefail

e2e_name=pad_trust_e2e
# shellcheck source=e2e_session.sh
source "$(dirname "$(realpath "$0")")/e2e_session.sh"
read_arguments "$@"
need_tools Xvfb xdotool xclip xdpyinfo

make_work_folder zizu-pad-trust-e2e "$data"
start_xvfb 1280 1024
export XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

# Starts the program; program_pid receives its process.
start_program() {
  (cd "$work" && exec env PATH=/nonexistent QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
    "$program") >>"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  wait_for 20 find_named '^:: Brimmels' || die "the main window did not appear"
  main=$REPLY
}
# REPLY receives the pad's whole text, copied with Ctrl+A and Ctrl+C.
pad_text() {
  grab clipboard xdotool key ctrl+a ctrl+c
  xdotool key ctrl+End
}

# --- Pasting with nobody owning the clipboard ------------------------------------------------------
start_program
xdotool mousemove --window "$main" 60 117 click 1
xdotool key alt+w
wait_for 10 find_named '^:: Werkblad — naamloos$' || die "Alt+W did not open the pad"
pad=$REPLY
xdotool type --delay 30 "Boave op 't hoes"
[[ -z $(xclip -o -selection clipboard 2>/dev/null) ]] || die "the clipboard has an owner"
xdotool key ctrl+v
xdotool key shift+Insert
xdotool mousemove --window "$pad" 300 200 click 2
xdotool windowfocus --sync "$pad"
xdotool key ctrl+f ctrl+v Escape
# The crash came seconds after the paste, once the clipboard's owner did not answer.
sleep 3
kill -0 "$program_pid" 2>/dev/null || die "the program ended after pasting an empty clipboard"
xdotool windowfocus --sync "$pad"
pad_text
[[ $REPLY == "Boave op 't hoes" ]] || die "after the pastes the pad holds [$REPLY]"

# --- Ended by a signal right after typing -----------------------------------------------------------
expected="Boave op 't hoes"
for signal in TERM HUP; do
  xdotool windowfocus --sync "$pad"
  xdotool key ctrl+End Return
  xdotool type --delay 20 "zit de kroa $signal"
  expected+=$'\n'"zit de kroa $signal"
  sleep 0.3
  kill -s "$signal" "$program_pid"
  wait_for 10 eval '! kill -0 "$program_pid" 2>/dev/null' || die "SIG$signal did not end the program"
  wait "$program_pid"
  status=$?
  ((status == 0)) || die "SIG$signal ended the program with status $status"
  start_program
  wait_for 20 find_named '^:: Werkblad' || die "after SIG$signal the next start did not bring the pad back"
  pad=$REPLY
  # Brought back without the focus: a click gives the text the keyboard.
  xdotool windowfocus --sync "$pad"
  xdotool mousemove --window "$pad" 400 300 click 1
  pad_text
  [[ $REPLY == "$expected" ]] || die "after SIG$signal the pad holds [$REPLY], expected [$expected]"
done

echo "pad_trust_e2e: passed"
