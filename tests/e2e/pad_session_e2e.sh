#!/usr/bin/env bash
# A song writer's session in the writing pad, under Xvfb with xdotool and xclip, all by keyboard:
#   - Alt+W opens the pad; a stanza in Brimmels and one in Dutch are typed;
#   - a selected rhyme word is replaced by the rhyme chosen with Ctrl+R and Enter;
#   - Ctrl+Shift+R pins the rhyme panel to that line, and on a new last line Ctrl+R and Enter
#     insert a rhyme of the pinned word, not of the word at the cursor;
#   - the menu key on a word the dictionary does not know: "Toevoegen aan eigen woorden";
#   - the menu key on it again: "Lettergrepen van ‘…’…", the count typed into the question;
#   - Ctrl+S saves the text under a name typed into the file dialog.
# The saved text, the own words and the own counts are then compared byte for byte, and zizu
# counts the word as the pad now does.
#
# Usage: pad_session_e2e.sh PATH/TO/zizuzazaduravid tests/e2e/data
# zizu is taken from the program's folder. Exit status 0 when everything matched, 1 otherwise.
set -uo pipefail

e2e_name=pad_session_e2e
# shellcheck source=e2e_session.sh
source "$(dirname "$(realpath "$0")")/e2e_session.sh"
read_arguments "$@"
need_tools Xvfb xdotool xclip xdpyinfo

make_work_folder zizu-pad-e2e "$data"
start_xvfb 1280 1024
# Everything the program keeps stays in the working folder.
export XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
own_words="$XDG_DATA_HOME/zizuzazaduravid/eigen-woorden.txt"
own_counts="$XDG_DATA_HOME/zizuzazaduravid/lettergrepen.txt"

# --- What the data gives, from zizu on the same folder -------------------------------------------
new_word="Zjwiepsj"  # a word no dictionary knows
rhymes=$("$zizu" rijm oa --taal brimmels --data "$work") || die "zizu rijm oa failed"
[[ $rhymes == $'doa\nkroa\nbergkroa' ]] || die "zizu rijm oa printed [$rhymes]"
# The menu of an unknown word lists its corrections first: the word has none, so that
# "Toevoegen aan eigen woorden" is the menu's first entry.
spelled=$(printf '%s\n' "$new_word" | "$zizu" spelling - --taal brimmels --data "$work")
[[ $spelled == "regel 1: $new_word" ]] ||
  die "zizu spelling should find [$new_word] unknown without corrections: [$spelled]"

# --- Reading the pad ------------------------------------------------------------------------------
# REPLY receives the pad's whole text, copied with Ctrl+A and Ctrl+C.
pad_text() {
  grab clipboard xdotool key ctrl+a ctrl+c
  xdotool key ctrl+End
}
file_is() { [[ -f $1 && $(cat "$1") == "$2" ]]; }

# --- The pad, opened from the main window ----------------------------------------------------------
(cd "$work" && exec env PATH=/nonexistent QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
  "$program") >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
wait_for 20 find_named '^:: Brimmels' || die "the main window did not appear"
xdotool mousemove --window "$REPLY" 60 117 click 1  # into the left list
xdotool key alt+w
wait_for 10 find_named '^:: Werkblad — naamloos$' || die "Alt+W did not open the pad"
pad=$REPLY

stanzas=("Boave op 't hoes" "zit $new_word de kroa" "" "Het huis is klaar" "de deur staat open")
first=1
for line in "${stanzas[@]}"; do
  ((first)) || xdotool key Return  # xdotool types a line break as a key Qt ignores
  first=0
  [[ -z $line ]] || xdotool type --delay 30 "$line"
done

# --- A selected rhyme word replaced by the chosen rhyme ------------------------------------------
xdotool key ctrl+Home Down End ctrl+shift+Left  # "kroa" selected
xdotool key ctrl+r Return
pad_text
text=$REPLY
IFS=$'\n' read -r -d '' -a lines <<<"$text"
chosen=${lines[1]#"zit $new_word de "}
[[ ${lines[1]} == "zit $new_word de "* && $chosen != kroa ]] && grep -qxF -- "$chosen" <<<"$rhymes" ||
  die "replacing the selected \"kroa\" gave the line [${lines[1]}], expected a rhyme on oa"

# --- A pinned rhyme target: the rhyme of line 2 inserted on a new last line ----------------------
xdotool key ctrl+Home Down End ctrl+shift+r
xdotool key ctrl+End Return
xdotool type --delay 30 "en toen"
xdotool key ctrl+r Return
pad_text
last=${REPLY##*$'\n'}
second=${last#"en toen "}
[[ $last == "en toen "* && $second != "$chosen" ]] && grep -qxF -- "$second" <<<"$rhymes" ||
  die "with the panel pinned to [$chosen], Ctrl+R and Enter gave the last line [$last]"
expected="${stanzas[0]}"$'\n'"zit $new_word de $chosen"$'\n\n'"${stanzas[3]}"$'\n'"${stanzas[4]}"$'\n'"$last"
[[ $REPLY == "$expected" ]] || die "the pad holds [$REPLY], expected [$expected]"

# --- The unknown word added to the own words, then given its own count ---------------------------
xdotool key ctrl+Home Down Home ctrl+Right Right  # in the new word
# The spelling check loads its dictionaries while the pad opens; until then the menu has no
# spelling entries, and the first entry asks for the syllables: that question is cancelled and
# the menu asked again.
added=0
for ((attempt = 0; attempt < 20 && !added; attempt++)); do
  xdotool key Menu
  xdotool key Down Return
  if wait_for 1 file_is "$own_words" "$new_word"; then
    added=1
  elif find_named '^Lettergrepen$'; then
    xdotool key Escape
    wait_for 5 gone_named '^Lettergrepen$' || die "Escape did not close the question \"Lettergrepen\""
    xdotool windowfocus --sync "$pad"
  fi
done
((added)) || die "\"Toevoegen aan eigen woorden\" left [$(cat "$own_words" 2>&1)]"
# Known now: the menu begins with the syllables.
xdotool key Menu Down Return
wait_for 10 find_named '^Lettergrepen$' || die "\"Lettergrepen van ‘$new_word’…\" asked nothing"
xdotool key ctrl+a
xdotool type "3"
xdotool key Return
wait_for 10 gone_named '^Lettergrepen$' || die "the question \"Lettergrepen\" stayed open"
wait_for 10 file_is "$own_counts" "$new_word"$'\t'"3" ||
  die "the own count was not kept: [$(cat "$own_counts" 2>&1)]"
counted=$("$zizu" lettergrepen "zit $new_word de $chosen" --taal brimmels)
[[ $counted == "6"$'\t'* ]] || die "zizu lettergrepen with the own count printed [$counted]"

# --- Saved under a name typed into the file dialog ------------------------------------------------
# Without a window manager nobody gives the focus back when a dialog closes.
xdotool windowfocus --sync "$pad"
xdotool key ctrl+s
wait_for 10 find_named '^Opslaan als$' || die "Ctrl+S did not ask for a name"
# Keys sent before the dialog has the focus are lost (a slow build shows it late): focus it, and
# type over whatever its name field holds.
xdotool windowfocus --sync "$REPLY"
xdotool key ctrl+a
xdotool type --delay 20 "$work/lied.txt"
xdotool key Return
wait_for 10 find_named '^:: Werkblad — lied.txt$' || die "the pad was not saved as lied.txt"
saved=$(cat "$work/lied.txt")
[[ $saved == "$expected" ]] || die "lied.txt holds [$saved], expected [$expected]"
kill -0 "$program_pid" 2>/dev/null || die "the program ended during the session"
echo "pad_session_e2e: passed (replaced by [$chosen], pinned rhyme [$second])"
