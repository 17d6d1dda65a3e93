#!/usr/bin/env bash
# The desktop program as a user drives it, under Xvfb with xdotool and xclip:
#   - a word lookup typed in mixed case into the lookup edit, Enter, the results walked with the
#     keyboard and copied line by line with Ctrl+C, a translation line copied from the right list;
#   - Shift+Tab from the lookup edit into the list, where the first Down selects the first line;
#   - pasting two lines into the lookup edit (Ctrl+V, and the middle button's X selection): the
#     first line is looked up, and the list of one line is selectable with Down;
#   - a lookup that finds nothing: a click on the first "Bedoelt u:" link searches that word;
#   - a rhyme search typed into the rhyme edit, Enter, the same checks;
#   - the dialect picked as source language in its selector, and a lookup in the dialect;
#   - the lists' context menu, by the menu key and by the right button: "Rijmwoorden zoeken" on a
#     dialect word gives what zizu's rhyme search on that word gives;
#   - Tab to "Info" and Enter, the address failure "Fout", Escape on the info and help windows;
#   - the count display and the edits read through the X primary selection (a triple click
#     selects an edit's text), so no screenshot is needed;
#   - WM_NAME and _NET_WM_NAME of every window and box exactly its caption;
#   - the window's class and icon, and closing with "Einde": the goodbye message centred on the
#     screen (the development marker file is removed for it);
#   - the writing pad (pad_checks): Alt+W, a stanza typed, Ctrl+R and Enter put a rhyme of its
#     last word into the text; after kill -9 a new start brings the pad back by itself, whole on
#     the screen and without the focus, with the text; Ctrl+plus grows the main window by 25 %.
# Expected results are fixed below for the data in tests/e2e/data and are also compared with what
# zizu prints for the same folder.
#
# Usage: desktop_e2e.sh PATH/TO/zizuzazaduravid tests/e2e/data
# zizu is taken from the program's folder. Exit status 0 when everything matched, 1 otherwise.
set -uo pipefail

e2e_name=desktop_e2e
# shellcheck source=e2e_session.sh
source "$(dirname "$(realpath "$0")")/e2e_session.sh"
read_arguments "$@"
need_tools Xvfb xdotool xclip xprop xdpyinfo

# --- Working folder with the test sources and the development marker; Xvfb on a free display -----
make_work_folder zizu-e2e "$data"
screen_width=1280
screen_height=1024
start_xvfb $screen_width $screen_height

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
# "Rijmwoorden zoeken" searches on a word's rhyme part: "oa" for "kroa".
zizu_rhyme_kroa=$("$zizu" rijm oa --taal brimmels --data "$work") || die "zizu rijm oa failed"
[[ $zizu_rhyme_kroa == $'doa\nkroa\nbergkroa' ]] || die "zizu rijm oa printed [$zizu_rhyme_kroa]"

# --- The program, started in the working folder --------------------------------------------------
# No browser on its path, so that opening the web address fails and shows the box "Fout".
(cd "$work" && exec env -u BROWSER -u DEFAULT_BROWSER PATH=/nonexistent QT_QPA_PLATFORM=xcb \
  XDG_RUNTIME_DIR="$work/runtime" "$program") >"$work/program.log" 2>&1 &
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
# A third argument names another window than the main one.
move_to() {
  local x y
  x=$(awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s }')
  y=$(awk -v v="$2" -v s="$scale" 'BEGIN { printf "%d", v * s }')
  xdotool mousemove --window "${3:-$wid}" "$x" "$y"
}
click_at() { move_to "$@" && xdotool click 1; }

# Both of window $1's title properties must be exactly $2.
expect_caption() {
  local property value
  for property in WM_NAME _NET_WM_NAME; do
    value=$(xprop -id "$1" -notype "$property")
    [[ $value == "$property = \"$2\"" ]] || die "$property is [$value], expected [$2]"
  done
}

# --- Copying, offering and selecting -------------------------------------------------------------
copy_with_ctrl_c() { grab clipboard xdotool key ctrl+c; }
# Offers $2 as the $1 selection (clipboard or primary), served by xclip until taken over.
offer() {
  printf '%s' "$2" | xclip -quiet -selection "$1" -i >/dev/null 2>&1 &
  pids+=($!)
  wait_for 5 selection_is "$1" "${2%$'\n'}" || die "cannot offer [$2] as the $1 selection"
}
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
main_caption=":: Brimmels woordenboek en rijmwoordenboek — Zizuzazaduravid"
left_list=(60 117)
right_list=(420 117)
help_button=(790 33)
address_button=(108 341)  # "Ga naar", in the info window
lookup_edit=(60 344)
rhyme_edit=(60 392)
count_display=(340 67)
source_language=(60 94)
einde_button=(766 427)

expect_caption "$wid" "$main_caption"

# --- Keyboard at start: typing into the empty left list lands in the lookup edit -----------------
# A click on the title makes the window active and leaves the focus on the left list. The text
# selected in the lookup edit is what Ctrl+C copies there.
click_at 300 20
xdotool type --delay 40 "HU"
read_edit "${lookup_edit[@]}"
[[ $REPLY == "hu" ]] || die "typing at start put [$REPLY] into the lookup edit, expected [hu]"
expect_copy "hu" "Ctrl+C with the lookup edit's text selected"
xdotool key ctrl+a BackSpace

# --- Word lookup ------------------------------------------------------------------------------------
# Types $3 into the edit at $1 $2 and presses Enter: the edit then shows $4, the count display
# [$5], and the left list the lines $6, each copied as it is walked ($7 names the search).
search_and_walk() {
  local x=$1 y=$2 typed=$3 text=$4 count=$5 lines=$6 what=$7
  click_at "$x" "$y"
  xdotool type --delay 40 "$typed"
  xdotool key Return
  read_edit "$x" "$y"
  [[ $REPLY == "$text" ]] || die "$what: the edit shows [$REPLY], expected [$text]"
  read_edit "${count_display[@]}"
  [[ $REPLY == "[$count]" ]] || die "$what: the count display shows [$REPLY], expected [[$count]]"
  walk_left_list "$lines" "$what"
}
search_and_walk "${lookup_edit[@]}" "$lookup_typed" "$lookup_text" 3 "$zizu_lookup" \
  "lookup of $lookup_typed"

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

# --- Copying keeps the clipboard where there is nothing to copy; Down and F1 ----------------------
# The dialect main line of "huis" is copied without trailing spaces. A text the user copied
# elsewhere survives Ctrl+C on a separator line and on a button. Down in the lookup edit selects
# the first result; F1 opens the help window.
select_lines 0 1
expect_copy "hoes, 't" "main line of hoes, without trailing spaces"
clipboard_kept() {
  offer clipboard "eigen tekst"
  xdotool key ctrl+c
  sleep 0.3
  [[ $(read_selection clipboard) == "eigen tekst" ]] || die "Ctrl+C on $1 replaced the clipboard"
}
select_lines 0 0
clipboard_kept "a separator line"
click_at "${lookup_edit[@]}"
xdotool key Tab
clipboard_kept "the button Zoek"
click_at "${lookup_edit[@]}"
xdotool key Down
expect_copy "${zizu_lookup%%$'\n'*}" "Down from the lookup edit into the results"
xdotool key F1
wait_for 10 find_named '^:: Toelichting$' || die "F1 did not open the help window"
xdotool key Escape
wait_for 10 gone_named '^:: Toelichting$' || die "Escape did not hide the help window after F1"

# --- Keyboard: Shift+Tab from the lookup edit into the list, where nothing is selected yet --------
click_at "${lookup_edit[@]}"
xdotool key Return  # the same lookup again, which leaves no line selected
xdotool key shift+Tab Down
expect_copy "${zizu_lookup%%$'\n'*}" "the first Down after Shift+Tab into the left list"
xdotool key Down
expect_copy "$(sed -n 2p <<<"$zizu_lookup")" "the second Down"

# --- Pasting two lines: the first one is looked up; one line, selectable with Down ---------------
# Ctrl+V from the clipboard, then the middle button from the X selection.
paste_and_look_up() {
  local word=$1 what=$2
  xdotool key Return
  read_edit "${lookup_edit[@]}"
  [[ $REPLY == "$word" ]] || die "$what: the lookup edit shows [$REPLY], expected [$word]"
  read_edit "${count_display[@]}"
  [[ $REPLY == "[1]" ]] || die "$what: the count display shows [$REPLY], expected [[1]]"
  click_at "${lookup_edit[@]}"
  xdotool key shift+Tab Down
  expect_copy "$word" "$what: Down in the list of one line"
}
offer clipboard $'vogel\nkaas'
click_at "${lookup_edit[@]}"
xdotool key ctrl+a ctrl+v
paste_and_look_up vogel "Ctrl+V of vogel, line break, kaas"
click_at "${lookup_edit[@]}"
xdotool key ctrl+a BackSpace
offer primary $'kaas\n'
move_to "${lookup_edit[@]}"
xdotool click 2
paste_and_look_up kaas "middle button on kaas and a line break"

# --- Nothing found: "Bedoelt u:" links in the empty list; a click on the first one searches it ---
suggestion_typed="hiusdeur"
suggestion_line=$("$zizu" zoek "$suggestion_typed" --data "$work" 2>&1 >/dev/null)
[[ $suggestion_line == "Bedoelt u: huisdeur?" ]] ||
  die "zizu zoek $suggestion_typed wrote [$suggestion_line] on standard error"
click_at "${lookup_edit[@]}"
xdotool key ctrl+a BackSpace
xdotool type --delay 40 "$suggestion_typed"
xdotool key Return
read_edit "${count_display[@]}"
[[ $REPLY == "[0]" ]] || die "lookup of $suggestion_typed: the count display shows [$REPLY]"
click_at 46 157  # the first link, under "Niets gevonden." and "Bedoelt u:"
read_edit "${lookup_edit[@]}"
[[ $REPLY == "huisdeur" ]] || die "a click on the first suggestion: the lookup edit shows [$REPLY]"
read_edit "${count_display[@]}"
[[ $REPLY == "[1]" ]] || die "a click on the first suggestion: the count display shows [$REPLY]"

# --- Rhyme search -----------------------------------------------------------------------------------
search_and_walk "${rhyme_edit[@]}" "$rhyme_typed" "$rhyme_text" 4 "$zizu_rhyme" \
  "rhyme search on $rhyme_typed"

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

# --- Context menu: "Rijmwoorden zoeken" on a dialect word ----------------------------------------
# Back to Dutch as source; the right list of "kraai" holds the dialect "kroa, de". The menu key
# opens the menu on that line; the second item picks the dialect as source and rhymes on "oa".
click_at "${source_language[@]}"
sleep 0.5
xdotool key Up Return
click_at "${lookup_edit[@]}"
xdotool key ctrl+a
xdotool type --delay 40 "kraai"
xdotool key Return
select_lines 0 1
xdotool key Menu
sleep 0.5
xdotool key Down Down Return
read_edit "${rhyme_edit[@]}"
[[ $REPLY == "oa" ]] || die "after the context menu the rhyme edit shows [$REPLY], expected [oa]"
read_edit "${count_display[@]}"
[[ $REPLY == "[3]" ]] || die "after the context menu the count display shows [$REPLY], expected [[3]]"
walk_left_list "$zizu_rhyme_kroa" "rhyme search from the right list's context menu"
# The right button on the left list's first line, a dialect word now ("doa": its rhyme part "oa").
first_rhyme=oa
zizu_rhyme_first=$zizu_rhyme_kroa
move_to "${left_list[@]}"
xdotool click 3
sleep 0.5
xdotool key Down Down Return
read_edit "${rhyme_edit[@]}"
[[ $REPLY == "$first_rhyme" ]] || die "the left list's context menu put [$REPLY] into the rhyme edit"
walk_left_list "$zizu_rhyme_first" "rhyme search from the left list's context menu"

# --- Info by the keyboard, the address failure, Escape; the help window --------------------------
click_at "${right_list[@]}"
xdotool key Tab Return  # from the right list Tab reaches "Info"; Enter presses it
wait_for 10 find_named '^:: Info$' || die "Tab to Info and Enter did not open the info window"
info=$REPLY
expect_caption "$info" ":: Info"
click_at "${address_button[@]}" "$info"
wait_for 10 find_named '^Fout$' || die "no box \"Fout\" when the address cannot be opened"
expect_caption "$REPLY" "Fout"
xdotool key Return
wait_for 10 gone_named '^Fout$' || die "Enter did not close the box \"Fout\""
find_named '^:: Info$' || die "the info window went with the box \"Fout\""
xdotool key Escape
wait_for 10 gone_named '^:: Info$' || die "Escape did not hide the info window"
click_at "${help_button[@]}"
wait_for 10 find_named '^:: Toelichting$' || die "\"?\" did not open the help window"
expect_caption "$REPLY" ":: Toelichting"
xdotool key Escape
wait_for 10 gone_named '^:: Toelichting$' || die "Escape did not hide the help window"

# --- Window class (the desktop entry's StartupWMClass) and icon ---------------------------------
wm_class=$(xprop -id "$wid" WM_CLASS)
[[ $wm_class == *'"zizuzazaduravid"'* ]] || die "WM_CLASS is [$wm_class], expected zizuzazaduravid"
# The window manager's view of a property can lag behind on a busy machine: ask for a while.
has_icon() { xprop -id "$wid" _NET_WM_ICON 2>/dev/null | grep -q 'Icon ('; }
wait_for 10 has_icon || die "the window has no icon (_NET_WM_ICON): $(xprop -id "$wid" _NET_WM_ICON 2>&1 | head -c 200)"

# --- Closing with "Einde": the goodbye message, centred on the screen, then the end -------------
kill -0 "$program_pid" 2>/dev/null || die "the program ended during the test"
rm "$work/zizu-ontwikkeling.txt"
click_at "${einde_button[@]}"
wait_for 10 find_named '^ Zizuzazaduravid$' || die "no goodbye message after Einde"
goodbye=$REPLY
expect_caption "$goodbye" " Zizuzazaduravid"
eval "$(xdotool getwindowgeometry --shell "$goodbye")"
off_x=$((2 * X + WIDTH - screen_width))
off_y=$((2 * Y + HEIGHT - screen_height))
((off_x >= -6 && off_x <= 6 && off_y >= -6 && off_y <= 6)) ||
  die "the goodbye box ${WIDTH}x${HEIGHT} at ($X, $Y) is not centred on the screen"
xdotool key Return
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_for 10 program_ended || die "the program did not end after the goodbye message"
wait "$program_pid"
status=$?
[[ $status -eq 0 ]] || die "the program ended with status $status"

# --- The writing pad: a rhyme chosen with the keyboard, the text kept through kill -9 -------------
# Starts the program in the working folder with its state and settings in folders of the test.
start_program_for_pad() {
  (cd "$work" && exec env PATH=/nonexistent QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
    XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" "$program") >>"$work/program.log" 2>&1 &
  pad_program=$!
  pids+=("$pad_program")
  wait_for 20 find_named '^:: Brimmels' || die "the main window did not appear for the pad"
  wid=$REPLY
}
# The same, with the pad opened by Alt+W and captioned $1 (":: Werkblad — naamloos" unless given;
# "*" marks unsaved changes).
start_for_pad() {
  local caption=${1:-":: Werkblad — naamloos"}
  start_program_for_pad
  click_at "${left_list[@]}"
  xdotool key alt+w
  wait_for 10 find_named "^${caption//\*/\\*}\$" || die "Alt+W did not open \"$caption\""
  pad_wid=$REPLY
  expect_caption "$pad_wid" "$caption"
}
# Whether X window $1 has the keyboard focus.
has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }
# The pad's whole text, through the clipboard.
pad_text() {
  grab clipboard xdotool key ctrl+a ctrl+c
  xdotool key ctrl+End
}
pad_checks() {
  local stanza=$'Boave op \'t hoes\nzit de kroa' rhymes text kept
  rhymes=$("$zizu" rijm oa --taal brimmels --data "$work") || die "zizu rijm oa failed"
  : >"$work/zizu-ontwikkeling.txt"
  start_for_pad
  local line first=1
  while IFS= read -r line; do
    ((first)) || xdotool key Return  # xdotool types a line break as a key Qt ignores
    first=0
    xdotool type --delay 40 "$line"
  done <<<"$stanza"
  xdotool key ctrl+r Return
  pad_text
  text=$REPLY
  [[ $text == "$stanza "* ]] || die "the pad holds [$text], expected [$stanza] and a rhyme"
  local chosen=${text#"$stanza "}
  [[ $chosen != kroa ]] && grep -qxF -- "$chosen" <<<"$rhymes" ||
    die "Ctrl+R and Enter inserted [$chosen], not a rhyme on oa: [$rhymes]"
  expect_caption "$pad_wid" ":: Werkblad — naamloos*"  # the unsaved mark
  # Ctrl+Shift+E: the save dialog, a name without ".pdf", a PDF that holds the song.
  xdotool key ctrl+shift+e
  wait_for 10 find_named '^Exporteren als PDF$' || die "Ctrl+Shift+E showed no save dialog"
  xdotool key ctrl+a
  xdotool type --delay 20 "$work/lied"
  xdotool key Return
  wait_for 10 test -s "$work/lied.pdf" || die "Ctrl+Shift+E wrote no $work/lied.pdf"
  local pdf
  pdf=$(pdftotext -layout "$work/lied.pdf" -) || die "pdftotext cannot read $work/lied.pdf"
  [[ $pdf == *naamloos* && $pdf == *"Boave op 't hoes"* && $pdf == *"zit de kroa $chosen"* ]] ||
    die "the PDF holds [$pdf], expected the heading naamloos and the song"
  sleep 3.5  # the pad keeps its text within 3 seconds of the last keystroke
  kill -9 "$pad_program"
  wait "$pad_program" 2>/dev/null
  kept=$(cat "$work/state/zizuzazaduravid/werkblad-1.bewaard") || die "no kept copy after kill -9"
  [[ $kept == *$'\n'"tekst ${#text}"$'\n'"$text" ]] ||
    die "the kept copy holds [$kept], expected the text [$text]"
  # The next start brings the pad back by itself, whole on the screen, and leaves the focus alone.
  start_program_for_pad
  # The kept text was never saved: the title carries the unsaved mark.
  wait_for 10 find_named '^:: Werkblad — naamloos\*$' || die "after kill -9 the pad did not come back"
  local pad=$REPLY
  sleep 0.5
  [[ $(xdotool getwindowfocus 2>/dev/null) != "$pad" ]] || die "the pad that came back took the focus"
  eval "$(xdotool getwindowgeometry --shell "$pad")"
  ((X >= 0 && Y >= 0 && X + WIDTH <= screen_width && Y + HEIGHT <= screen_height)) ||
    die "the pad ${WIDTH}x${HEIGHT} at ($X, $Y) is not whole on the screen"
  zoom_checks
  # Activated as a window manager would, the pad that came back takes the typing into its text
  # (never into a control of its tool bar).
  xdotool windowfocus --sync "$pad"
  wait_for 5 has_focus "$pad" || die "the pad that came back could not be given the focus"
  xdotool type --delay 30 "n"
  pad_text
  [[ $REPLY == "${text}n" ]] || die "typing into the pad that came back gave [$REPLY], expected [${text}n]"
  xdotool key BackSpace
  xdotool windowfocus --sync "$wid"
  sleep 0.3
  xdotool key alt+w
  wait_for 5 has_focus "$pad" || die "Alt+W did not give the pad that came back the focus"
  pad_text
  [[ $REPLY == "$text" ]] || die "after kill -9 and a new start the pad holds [$REPLY], expected [$text]"
  kill "$pad_program"
  wait "$pad_program" 2>/dev/null
}
# Ctrl+plus grows the main window by 25 %, layout and all; Ctrl+0 brings it back.
zoom_checks() {
  # The pad that came back may stand over the main window's list: the focus is given directly.
  xdotool windowfocus --sync "$wid"
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  local start_width=$WIDTH start_height=$HEIGHT
  xdotool key ctrl+plus
  grown() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    ((WIDTH >= start_width * 5 / 4 - 2 && WIDTH <= start_width * 5 / 4 + 2 &&
      HEIGHT >= start_height * 5 / 4 - 2 && HEIGHT <= start_height * 5 / 4 + 2))
  }
  wait_for 5 grown || die "Ctrl+plus made the main window ${WIDTH}x${HEIGHT}, not 125 % of ${start_width}x${start_height}"
  xdotool key ctrl+0
  back() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    ((WIDTH == start_width && HEIGHT == start_height))
  }
  wait_for 5 back || die "Ctrl+0 left the main window ${WIDTH}x${HEIGHT}, not ${start_width}x${start_height}"
}
pad_checks

# --- The writing pad on a full disk (as root: a small tmpfs) -----------------------------------
# The pad's file lies on a 64 KB tmpfs that a filler then fills; Ctrl+S must say so and leave the
# file byte for byte, and the text in the pad.
full_disk_checks() {
  local disk="$work/vol" poem="Det jaor"$'\n'
  mkdir "$disk" && mount -t tmpfs -o size=64k tmpfs "$disk" || {
    echo "desktop_e2e: no tmpfs could be mounted; the full-disk save is not tried"
    return 0
  }
  local file="$disk/gedicht.txt"
  printf '%s' "$poem" >"$file"
  rm -rf "$work/state"
  mkdir -p "$work/state/zizuzazaduravid"
  # A kept copy that names the file without changes: the pad opens the file itself.
  printf 'zizuzazaduravid werkblad 1\nnaam %d\n%s\nbestand 0 0 0 0\nbewerkt 0\nvorm 7\nutf8 lf\ntekst 0\n\n' \
    "${#file}" "$file" >"$work/state/zizuzazaduravid/werkblad-1.bewaard"
  (cd "$work" && exec env PATH=/nonexistent QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
    XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" "$program") >>"$work/program.log" 2>&1 &
  pad_program=$!
  pids+=("$pad_program")
  wait_for 20 find_named '^:: Brimmels' || die "the main window did not appear for the full-disk save"
  click_at "${left_list[@]}"
  xdotool key alt+w
  wait_for 10 find_named '^:: Werkblad — gedicht.txt$' || die "the pad did not open gedicht.txt"
  # The pad may be there before Alt+W (it was open when the program last ended): typing waits
  # for the focus.
  wait_for 5 has_focus "$REPLY" || die "Alt+W did not give the pad the focus"
  xdotool key ctrl+End
  xdotool type --delay 20 "zit de kroa"
  head -c 1M /dev/zero >"$disk/vuller" 2>/dev/null
  xdotool key ctrl+s
  wait_for 10 find_named '^ Zizuzazaduravid$' || die "a save to a full disk showed no message"
  xdotool key Return
  [[ $(cat "$file") == "Det jaor" ]] || die "the full disk changed gedicht.txt"
  [[ $(ls -A "$disk") == $'gedicht.txt\nvuller' ]] || die "a temporary file was left: $(ls -A "$disk")"
  pad_text
  [[ $REPLY == "Det jaor"$'\n'"zit de kroa" ]] || die "after the failed save the pad holds [$REPLY]"
  kill "$pad_program"
  wait "$pad_program" 2>/dev/null
  umount "$disk"
}
if [[ $(id -u) -eq 0 ]]; then full_disk_checks; fi

echo "desktop_e2e: passed"
