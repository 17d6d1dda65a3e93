#!/usr/bin/env bash
# A poem whose file name is no UTF-8 (lied<E9>.txt, as a zip made on Windows leaves it), in the
# real pad under Xvfb, by keyboard:
#   - Ctrl+O: a folder path typed into "Bestandsnaam" goes into it; the file is listed first and
#     Enter opens it; the caption shows it as "liedé.txt";
#   - a line typed and Ctrl+S: the same file holds the text, and no other file appears beside it.
#
# Usage: pad_names_e2e.sh PATH/TO/zizuzazaduravid tests/e2e/data
# Exit status 0 when everything held, 1 otherwise.
set -uo pipefail

e2e_name=pad_names_e2e
# shellcheck source=e2e_session.sh
source "$(dirname "$(realpath "$0")")/e2e_session.sh"
read_arguments "$@"
need_tools Xvfb xdotool xclip xdpyinfo

make_work_folder zizu-pad-names-e2e "$data"
start_xvfb 1280 1024
export XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir "$work/liedjes"
raw="$work/liedjes/$(printf 'lied\xe9.txt')"
printf 'Boave op %s hoes\r\n' "'t" >"$raw"
listing() { ls -1 "$work/liedjes" | od -An -c | tr -s ' '; }
before=$(listing)
holds() { [[ $(cat "$raw") == "$1" ]]; }

(cd "$work" && exec env PATH=/nonexistent QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
  "$program") >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
wait_for 20 find_named '^:: Brimmels' || die "the main window did not appear"
xdotool mousemove --window "$REPLY" 60 117 click 1
xdotool key alt+w
wait_for 10 find_named '^:: Werkblad — naamloos$' || die "Alt+W did not open the pad"
pad=$REPLY

xdotool key ctrl+o
wait_for 10 find_named '^Openen$' || die "Ctrl+O did not ask for a file"
xdotool windowfocus --sync "$REPLY"
xdotool key alt+n
xdotool type --delay 20 "$work/liedjes"
xdotool key Return  # into the folder, its first entry current
sleep 0.3
xdotool key Return
wait_for 10 find_named '^:: Werkblad — liedé.txt$' || die "the file was not opened as liedé.txt"

xdotool windowfocus --sync "$pad"
xdotool key ctrl+End  # after the last line end
xdotool type --delay 30 "zit de kroa"
xdotool key ctrl+s
wait_for 10 holds "Boave op 't hoes"$'\r\n'"zit de kroa" ||
  die "the file holds [$(od -c "$raw" 2>&1)] after Ctrl+S"
[[ $(listing) == "$before" ]] || die "the folder holds [$(listing)], before [$before]"
kill -0 "$program_pid" 2>/dev/null || die "the program ended during the session"
echo "pad_names_e2e: passed"
