#!/usr/bin/env bash
# The Debian package as a user gets it: packs the build tree with CPack into WORK, checks it with
# lintian, unpacks it into a throw-away root there and tries what it holds: the file list, zizu on
# the shipped data, the menu's launcher choosing the data folder, and the bash completion of zizu.
#   package_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2

# shellcheck source=checks.sh
source "$(dirname "$(realpath "$0")")/checks.sh"

for tool in cpack lintian dpkg-deb dpkg-parsechangelog desktop-file-validate \
  /usr/share/bash-completion/bash_completion; do
  command -v "$tool" >/dev/null || [ -f "$tool" ] ||
    { echo "$tool is missing: tools/bootstrap test installs it" >&2; exit 1; }
done

rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
debs=("$work"/zizuzazaduravid_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "no single package in $work" >&2
  exit 1
fi
deb=${debs[0]}

# --- lintian: no errors and no warnings that the package's overrides do not explain ----------
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  fail "lintian reports errors or warnings: $(grep -v '^running with root' "$work/lintian.log")"

# --- control fields: the version of the changelog, dependencies from the binaries --------------
root=$work/root
dpkg-deb -x "$deb" "$root"
gunzip -c "$root/usr/share/doc/zizuzazaduravid/changelog.gz" >"$work/changelog"
expect "package version" "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" \
  "$(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libicu72 libhunspell-1.7-0 qt6-qpa-plugins \
  hunspell-nl wdutch qt6-translations-l10n; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
[[ $depends != *-dev* ]] || fail "Depends holds a build-only package: $depends"

# --- the files --------------------------------------------------------------------------------
icons=""
for size in 16 24 32 48 64 128 256; do
  icons+="usr/share/icons/hicolor/${size}x${size}/apps/nl.zizuzazaduravid.Zizuzazaduravid.png"$'\n'
done
# The frequency table is made only where frogdata's lexicon was there at build time.
frequencies=""
if [ -f "$build/woordfrequenties.txt" ]; then
  frequencies="usr/share/zizuzazaduravid-lexicon/woordfrequenties.txt"
fi
expected=$(grep -v '^$' <<EOF | sort
usr/bin/zizu
usr/bin/zizuzazaduravid
usr/libexec/zizuzazaduravid/start
usr/share/applications/nl.zizuzazaduravid.Zizuzazaduravid.desktop
usr/share/bash-completion/completions/zizu
usr/share/doc/zizuzazaduravid/changelog.gz
usr/share/doc/zizuzazaduravid/copyright
${icons}usr/share/icons/hicolor/scalable/apps/nl.zizuzazaduravid.Zizuzazaduravid.svg
usr/share/lintian/overrides/zizuzazaduravid
usr/share/man/man1/zizu.1.gz
usr/share/man/man1/zizuzazaduravid.1.gz
usr/share/metainfo/nl.zizuzazaduravid.Zizuzazaduravid.metainfo.xml
usr/share/zizuzazaduravid/plaatsnamen.wbx
usr/share/zizuzazaduravid/rijmwoorden.wbx
usr/share/zizuzazaduravid/woordenboek.wbx
${frequencies}
EOF
)
actual=$(cd "$root" && find . ! -type d | sed 's|^\./||' | sort)
expect "file list" "$expected" "$actual"

desktop=$root/usr/share/applications/nl.zizuzazaduravid.Zizuzazaduravid.desktop
expect "desktop entry Exec" "Exec=/usr/libexec/zizuzazaduravid/start" "$(grep '^Exec=' "$desktop")"
expect "desktop entry TryExec" "TryExec=/usr/bin/zizuzazaduravid" "$(grep '^TryExec=' "$desktop")"
desktop-file-validate "$desktop" || fail "desktop-file-validate"

# --- zizu on the shipped data: four counts, none zero, and nothing written there --------------
shipped=$root/usr/share/zizuzazaduravid
info=$("$root/usr/bin/zizu" info --data "$shipped") || fail "zizu info exit status $?"
expect "zizu info names" $'woorden\nplaatsnamen\nklankgroepen\nvormen' "$(cut -d: -f1 <<<"$info")"
if grep -Evq '^[a-z]+: [1-9][0-9]*$' <<<"$info"; then fail "zizu info counts: $info"; fi
expect "shipped folder after zizu info" \
  $'plaatsnamen.wbx\nrijmwoorden.wbx\nwoordenboek.wbx' "$(ls "$shipped")"

# The installed zizu finds the installed table: the common rhymes of "tijd" come first.
if [ -n "$frequencies" ] && [ -f /usr/share/dict/dutch ]; then
  common=$(XDG_DATA_HOME=$work/no-own-words "$root/usr/bin/zizu" rijm tijd --soort volrijm \
    --woordenlijst --volgorde frequentie --data "$shipped") || fail "zizu rijm tijd exit status $?"
  common=$(head -n 20 <<<"$common")
  grep -qx kwijt <<<"$common" || fail "zizu rijm tijd by frequency: no kwijt among the first: $common"
fi

# --- the launcher: the folder the desktop program runs in ------------------------------------
launcher=$root/usr/libexec/zizuzazaduravid/start
program=$(readlink -f "$root/usr/bin/zizuzazaduravid")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)/data

# Starts the launcher with a clean environment plus the given variables, waits until it has become
# the desktop program, and prints that process's working folder; its messages go to $work/stderr.
working_folder_of_launch() {
  env -i PATH="$PATH" QT_QPA_PLATFORM=offscreen "$@" "$launcher" 2>"$work/stderr" &
  local pid=$! i
  for ((i = 0; i < 100; i++)); do
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program" ] && break
    sleep 0.1
  done
  readlink "/proc/$pid/cwd" || true
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

home=$work/home
xdg=$work/xdg
own_default=$home/.local/share/zizuzazaduravid
own_xdg=$xdg/zizuzazaduravid
shipped_real=$(readlink -f "$shipped")

# 1. No own folder: the sample data.
mkdir -p "$home"
expect "launch without an own folder" "$shipped_real" "$(working_folder_of_launch HOME="$home")"
# 2. Two of the three lists: the sample data, and a message naming the missing one.
mkdir -p "$own_default"
cp "$source_dir/woordenboek.csv" "$source_dir/rijmwoorden.txt" "$own_default"
expect "launch with two lists" "$shipped_real" "$(working_folder_of_launch HOME="$home")"
grep -q "plaatsnamen.csv ontbreekt" "$work/stderr" || fail "no message on the missing list: $(cat "$work/stderr")"
# 3. All three as sources in ~/.local/share: the own folder, whose sources the program encodes.
cp "$source_dir/plaatsnamen.csv" "$own_default"
expect "launch with three sources" "$own_default" "$(working_folder_of_launch HOME="$home")"
# 4. XDG_DATA_HOME wins over ~/.local/share; encoded and source files mixed.
mkdir -p "$own_xdg"
cp "$shipped/woordenboek.wbx" "$source_dir/rijmwoorden.txt" "$source_dir/plaatsnamen.csv" "$own_xdg"
expect "launch with XDG_DATA_HOME" "$own_xdg" \
  "$(working_folder_of_launch HOME="$home" XDG_DATA_HOME="$xdg")"
# 5. An XDG_DATA_HOME without the lists: the sample data, even with lists in ~/.local/share.
expect "launch with an empty XDG_DATA_HOME folder" "$shipped_real" \
  "$(working_folder_of_launch HOME="$home" XDG_DATA_HOME="$work/empty")"
# 6. A relative XDG_DATA_HOME counts as unset.
expect "launch with a relative XDG_DATA_HOME" "$own_default" \
  "$(working_folder_of_launch HOME="$home" XDG_DATA_HOME=relative)"

# --- bash completion, loaded the way bash-completion finds it --------------------------------
mkdir -p "$work/comp/map" && touch "$work/comp/bestand"
# Prints the completions offered for a command line whose cursor stands at its end.
completions() {
  XDG_DATA_DIRS="$root/usr/share" bash --norc --noprofile -c '
    source /usr/share/bash-completion/bash_completion
    __load_completion zizu || { echo "not loaded"; exit; }
    [[ $(complete -p zizu) == "complete -F _zizu zizu" ]] || { echo "not registered"; exit; }
    COMP_LINE=$1 COMP_POINT=${#1}
    read -ra COMP_WORDS <<<"$1"
    [[ $1 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _zizu zizu "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort | paste -sd " "' bash "$1"
}
while IFS='|' read -r line wanted; do
  expect "completion of [$line]" "$wanted" "$(completions "$line")"
done <<EOF
zizu |controleer info lettergrepen metrum rijm schema spelling vertaal zoek
zizu c|controleer
zizu controleer --|--data --help
zizu -|--data --help --taal --version
zizu r|rijm
zizu rijm oa --|--data --help --klank --lettergrepen --soort --taal --volgorde --woordenlijst
zizu rijm oa --soort |beginrijm bijna exact klank klinkerrijm medeklinkerrijm rijk volrijm
zizu rijm tijd --volgorde |frequentie uitgang
zizu rijm tijd --volgorde frequentie --w|--woordenlijst
zizu rijm oa --lettergrepen |
zizu rijm oa --lettergrepen 2 --k|--klank
zizu schema $work/comp/|$work/comp/bestand $work/comp/map
zizu lettergrepen zee --|--data --help --taal --uitleg
zizu metrum lied.txt --|--data --help --model --taal
zizu metrum lied.txt --model |
zizu metrum --model 2 $work/comp/|$work/comp/bestand $work/comp/map
zizu metrum lied.txt --taal |automatisch brimmels nederlands
zizu vertaal huis --k|--kopie
zizu zoek --klank|
zizu zoek kaas --taal |brimmels nederlands
zizu schema lied.txt --taal |automatisch brimmels nederlands
zizu schema lied.txt --b|--binnenrijm
zizu --taal b|brimmels
zizu --data $work/comp/ --taal brimmels zoek --|--data --help --taal
zizu info --data $work/comp/|$work/comp/map
zizu info --data=$work/comp/|$work/comp/map
zizu rijm --taal brimmels -- -|
zizu zoek ka|
EOF

finish "package checked: $deb"
