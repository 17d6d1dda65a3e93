#!/usr/bin/env bash
# The menu's launcher on its own: which data folder it starts the program in, and the one message
# it leaves the program when the user's own folder holds some lists but not all three under their
# exact names. The program is a stand-in that writes down its working folder and that message.
#   launcher_test.sh LAUNCHER WORK_DIR
# LAUNCHER is configured with the program in ../bin and the sample data in ../share from its folder.
set -euo pipefail
work=$2

# shellcheck source=checks.sh
source "$(dirname "$(realpath "$0")")/checks.sh"

rm -rf "$work"
mkdir -p "$work/root/libexec" "$work/root/bin" "$work/root/share/zizuzazaduravid" "$work/home"
cp "$1" "$work/root/libexec/start"
chmod +x "$work/root/libexec/start"
cat >"$work/root/bin/zizuzazaduravid" <<'PROGRAM'
#!/bin/sh
pwd -P >"$ZIZU_TEST_OUT"
printf '%s' "${ZIZUZAZADURAVID_STARTMELDING-(geen)}" >>"$ZIZU_TEST_OUT"
PROGRAM
chmod +x "$work/root/bin/zizuzazaduravid"
shipped=$(cd "$work/root/share/zizuzazaduravid" && pwd -P)
own=$work/home/.local/share/zizuzazaduravid

# Fills the own folder with exactly the given files, starts the launcher (with a message of an
# earlier start in its environment, which must not pass) and checks the program's working folder
# and message: the message's lines after its first, up to the line about the sample data.
check() {  # check NAME EXPECTED_FOLDER EXPECTED_PROBLEMS FILE...
  local name=$1 folder=$2 problems=$3
  shift 3
  rm -rf "$own"
  mkdir -p "$own"
  local file
  for file in "$@"; do : >"$own/$file"; done
  env -i PATH="$PATH" HOME="$work/home" ZIZU_TEST_OUT="$work/out" \
    ZIZUZAZADURAVID_STARTMELDING=oud "$work/root/libexec/start" 2>"$work/err" </dev/null ||
    fail "$name: exit status $?"
  expect "$name: folder" "$folder" "$(head -n 1 "$work/out")"
  local message
  message=$(tail -n +2 "$work/out")
  if [ -z "$problems" ]; then
    expect "$name: message" "(geen)" "$message"
    expect "$name: standard error" "" "$(cat "$work/err")"
    return
  fi
  expect "$name: message" "Uw eigen woordenlijsten worden niet gebruikt.

In de map $own:
$problems

Het programma gebruikt nu de meegeleverde voorbeeldlijsten." "$message"
  grep -q "^zizuzazaduravid: Uw eigen woordenlijsten" "$work/err" ||
    fail "$name: nothing on standard error"
}

while IFS='|' read -r name where problems files; do
  [ "$where" = own ] && folder=$own || folder=$shipped
  # shellcheck disable=SC2086  # the file names are words
  check "$name" "$folder" "${problems//\\n/$'\n'}" $files
done <<'EOF_CASES'
no list at all|shipped||notities.txt
three sources|own||woordenboek.csv rijmwoorden.txt plaatsnamen.csv
sources and encoded mixed|own||woordenboek.wbx rijmwoorden.txt plaatsnamen.wbx
a wrongly named file beside the right one|own||woordenboek.csv Woordenboek.csv rijmwoorden.txt plaatsnamen.csv
one list missing|shipped|- plaatsnamen.csv ontbreekt (of plaatsnamen.wbx).|woordenboek.csv rijmwoorden.wbx
only one list|shipped|- rijmwoorden.txt ontbreekt (of rijmwoorden.wbx).\n- plaatsnamen.csv ontbreekt (of plaatsnamen.wbx).|woordenboek.csv
a name in capitals|shipped|- Woordenboek.csv moet precies woordenboek.csv heten (kleine letters).|Woordenboek.csv rijmwoorden.txt plaatsnamen.csv
only misnamed files|shipped|- WOORDENBOEK.WBX moet precies woordenboek.wbx heten (kleine letters).\n- rijmwoorden.txt ontbreekt (of rijmwoorden.wbx).\n- PlaatsNamen.Csv moet precies plaatsnamen.csv heten (kleine letters).|WOORDENBOEK.WBX PlaatsNamen.Csv
EOF_CASES

# No own folder at all: the sample data, without a word.
rm -rf "$own"
env -i PATH="$PATH" HOME="$work/home" ZIZU_TEST_OUT="$work/out" "$work/root/libexec/start" 2>"$work/err"
expect "no own folder: folder" "$shipped" "$(head -n 1 "$work/out")"
expect "no own folder: message" "(geen)" "$(tail -n +2 "$work/out")"

# A folder name with spaces and glob characters is named as it is.
own="$work/home/my [lists] *"
mkdir -p "$own/zizuzazaduravid"
: >"$own/zizuzazaduravid/woordenboek.csv"
env -i PATH="$PATH" HOME="$work/home" XDG_DATA_HOME="$own" ZIZU_TEST_OUT="$work/out" \
  "$work/root/libexec/start" 2>"$work/err"
grep -qF "In de map $own/zizuzazaduravid:" "$work/out" || fail "odd folder name: $(cat "$work/out")"

finish "launcher checked"
