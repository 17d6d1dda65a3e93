#!/usr/bin/env bash
# Makes the screenshots in this folder: the main, info and help windows and the writing pad on the
# sample data in data/, at scale factor 1 (main.png, info.png, help.png, werkblad.png) and 1.5
# (main-1.5.png, info-1.5.png, help-1.5.png, werkblad-1.5.png). Needs Xvfb, xdotool and
# ImageMagick's import.
#
# Usage: docs/screenshots/make_screenshots.sh build/zizuzazaduravid
set -euo pipefail

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
data=$(realpath "$here/../../data")
work=$(mktemp -d "${TMPDIR:-/tmp}/zizu-shots.XXXXXX")
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Waits until the window named $1 (a regular expression) is shown; prints its id.
window_named() {
  local i id
  for ((i = 0; i < 100; i++)); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    if [[ -n $id ]]; then
      sleep 0.5  # painted
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "no window $1" >&2
  return 1
}

shoot() {  # shoot SCALE SUFFIX
  local scale=$1 suffix=$2 dir="$work/$2" display wid
  mkdir -p "$dir/runtime"
  cp "$data"/woordenboek.csv "$data"/rijmwoorden.txt "$data"/plaatsnamen.csv "$dir"/
  : >"$dir/zizu-ontwikkeling.txt"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1600x1200x24 -dpi 96 3>"$dir/display" >/dev/null 2>&1 &
  pids+=($!)
  until [[ -s $dir/display ]]; do sleep 0.1; done
  display=:$(tr -d '\n' <"$dir/display")
  (cd "$dir" && exec env DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
    XDG_RUNTIME_DIR="$dir/runtime" XDG_STATE_HOME="$dir/state" XDG_CONFIG_HOME="$dir/config" \
    "$program") >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=$display
  wid=$(window_named '^:: ')
  at() { xdotool mousemove --window "$wid" "$(awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s }')" \
    "$(awk -v v="$2" -v s="$scale" 'BEGIN { printf "%d", v * s }')"; }
  # A lookup of "hu"; "huis" selected with the keyboard shows its translation.
  at 60 344 && xdotool click 1 && xdotool type --delay 40 "hu" && xdotool key Return
  at 60 117 && xdotool click 1 && xdotool key Home Down
  sleep 0.5
  import -window "$wid" "$here/main$suffix.png"
  at 718 427 && xdotool click 1
  import -window "$(window_named '^:: Info$')" "$here/info$suffix.png"
  xdotool key Escape
  at 790 33 && xdotool click 1
  import -window "$(window_named '^:: Toelichting$')" "$here/help$suffix.png"
  xdotool key Escape
  # The pad: a stanza typed line by line, the cursor after its first rhyme word.
  at 60 117 && xdotool click 1 && xdotool key alt+w
  local pad line first=1
  pad=$(window_named '^:: Werkblad')
  while IFS= read -r line; do
    ((first)) || xdotool key Return
    first=0
    xdotool type --delay 30 "$line"
  done <<<$'Weer is \'t e jaor\nop \'t daak de kroa\nwit weurt mien haor\nich blief toch doa'
  xdotool key ctrl+Home End
  sleep 0.5
  import -window "$pad" "$here/werkblad$suffix.png"
}

shoot 1 ""
shoot 1.5 "-1.5"
echo "screenshots written to $here"
