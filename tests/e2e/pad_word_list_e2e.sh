#!/usr/bin/env bash
# The pad's rhymes on Debian's Dutch word list, under Xvfb by keyboard: a Dutch stanza ending in
# "tijd", Ctrl+R, and "kwijt" among the first rhymes the panel offers (read one by one with Ctrl+C
# and Down). Skipped (exit 77) when the word list or the frequency table is not there.
#
# Usage: pad_word_list_e2e.sh PATH/TO/zizuzazaduravid tests/e2e/data
set -uo pipefail

e2e_name=pad_word_list_e2e
# shellcheck source=e2e_session.sh
source "$(dirname "$(realpath "$0")")/e2e_session.sh"
read_arguments "$@"
need_tools Xvfb xdotool xclip xdpyinfo

list=/usr/share/dict/dutch
table=$(dirname "$program")/woordfrequenties.txt
if [[ ! -f $list ]]; then
  echo "$e2e_name: skipped: the Dutch word list $list is not installed (package wdutch)"
  exit 77
fi
if [[ ! -f $table ]]; then
  echo "$e2e_name: skipped: no frequency table $table (package frogdata at build time)"
  exit 77
fi
unset ZIZU_WOORDENLIJST ZIZU_FREQUENTIES

make_work_folder zizu-word-list-e2e "$data"
start_xvfb 1280 1024
export XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

(cd "$work" && exec env PATH=/nonexistent QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
  "$program") >"$work/program.log" 2>&1 &
pids+=($!)
wait_for 20 find_named '^:: Brimmels' || die "the main window did not appear"
xdotool mousemove --window "$REPLY" 60 117 click 1
xdotool key alt+w
wait_for 10 find_named '^:: Werkblad — naamloos$' || die "Alt+W did not open the pad"

xdotool type --delay 30 "Het was een mooie zomer maar ik had geen tijd"
xdotool key Return
xdotool type --delay 30 "want ik werkte de hele dag in die tijd"

# The selected rhyme, copied with Ctrl+C, in REPLY; empty when nothing is selected.
copy_rhyme() {
  local marker="@@$e2e_name-$((marker_count += 1))@@"
  printf '%s' "$marker" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  pids+=($!)
  wait_for 5 selection_is clipboard "$marker" || die "cannot set the clipboard"
  xdotool key ctrl+c
  wait_for 2 selection_changed clipboard "$marker" || REPLY=
}
# The first rhymes of the panel, one by one: REPLY receives them, one a line. Until the list is
# loaded the panel offers the dictionary's rhymes only: asked again until it is there.
first_rhymes() {
  local words=() i
  xdotool key Escape ctrl+End ctrl+r
  for ((i = 0; i < 12; i++)); do
    copy_rhyme
    words+=("$REPLY")
    xdotool key Down
  done
  REPLY=$(printf '%s\n' "${words[@]}")
}
for ((attempt = 0; attempt < 20; attempt++)); do
  first_rhymes
  grep -qxF kwijt <<<"$REPLY" && break
  sleep 0.5
done
grep -qxF kwijt <<<"$REPLY" || die "\"kwijt\" is not among the first rhymes on tijd: [$REPLY]"
echo "$e2e_name: passed (the first rhymes on tijd: $(tr '\n' ' ' <<<"$REPLY"))"
