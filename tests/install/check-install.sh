#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop and a teacher find there: the game,
# the checker, the shipped sets and cues, valid menu entry and metainfo, every icon size.
# Usage: check-install.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d /tmp/krossword-install.XXXXXX)"
trap 'rm -rf "$work"' EXIT
prefix="$work/usr"
app=org.krossword.Krossword
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for path in bin/krossword bin/krossword-check bin/krossword-print bin/krossword-editor share/metainfo/$app.metainfo.xml \
            share/icons/hicolor/scalable/apps/$app.svg share/doc/krossword/copyright \
            share/doc/krossword/README.md; do
  [ -f "$prefix/$path" ] || fail "$path is not installed"
done
[ -x "$prefix/bin/krossword" ] || fail "bin/krossword is not executable"

desktop="$prefix/share/applications/$app.desktop"
[ -f "$desktop" ] || fail "the menu entry $desktop is not installed"
# Hints (such as two main categories, which the game's menu entry wants) pass; warnings and errors fail.
report="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $report"
if grep -E ': (error|warning):' <<<"$report"; then fail "desktop-file-validate complains"; fi
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" \
  || fail "appstreamcli validate rejects the metainfo"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree rejects the installed tree"

editor_desktop="$prefix/share/applications/$app.Editor.desktop"
[ -f "$editor_desktop" ] || fail "the editor's menu entry is not installed"
report="$(desktop-file-validate "$editor_desktop" 2>&1)" || fail "desktop-file-validate: $report"
if grep -E ': (error|warning):' <<<"$report"; then fail "desktop-file-validate complains of the editor's entry"; fi
[ "$(sed -n 's/^Name=//p' "$editor_desktop")" = "Krossword muharriri" ] || fail "the editor's entry is not named Krossword muharriri"
grep -qx "Exec=$prefix/bin/krossword-editor %f" "$editor_desktop" || fail "the editor's entry does not start $prefix/bin/krossword-editor"

grep -qx "MimeType=application/x-krossword;" "$editor_desktop" \
  || fail "the editor's entry does not open .krossword files"

# A .krossword file is known by its name once the shared MIME database takes the installed type.
mime="$prefix/share/mime"
[ -f "$mime/packages/$app.xml" ] || fail "the .krossword MIME type is not installed"
update-mime-database "$mime" 2>/dev/null || fail "update-mime-database rejects $mime/packages/$app.xml"
grep -q '^50:application/x-krossword:\*\.krossword$' "$mime/globs2" || fail "no glob for *.krossword in $mime/globs2"

entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = "$prefix/bin/krossword" ] || fail "Exec=$(entry Exec), expected $prefix/bin/krossword"
# The game finds its sets itself, wherever it is started from: the entry sets no working folder.
[ -z "$(entry Path)" ] || fail "Path=$(entry Path): the menu entry should not set a working folder"
[ "$(entry Icon)" = "$app" ] || fail "Icon=$(entry Icon), expected $app"
grep -qx 'Categories=.*Game;.*' "$desktop" && grep -qx 'Categories=.*Education;.*' "$desktop" \
  || fail "the categories lack Game or Education: $(entry Categories)"
[ -n "$(entry 'Name\[uz\]')" ] && [ -n "$(entry 'Comment\[uz\]')" ] || fail "no Uzbek name or comment"

# The installed data folder holds what the game reads: every set file and cue that ships (data/ in the
# source tree), with their exact names; the checker below finds a set of the catalogue that lacks a file.
data="$(cd "$(dirname "$0")/../../data" && pwd)"
cd "$prefix/share/krossword"
shipped=0
while IFS= read -r file; do
  shipped=$((shipped + 1))
  [ -f "$file" ] || fail "$file is not installed"
done < <(cd "$data" && find savollar sound -type f | sort)
[ "$shipped" -gt 0 ] || fail "no set files or cues found in $data"
# The installed checker passes the installed sets, run the way a teacher runs it: from that folder.
QT_QPA_PLATFORM=offscreen "$prefix/bin/krossword-check" --strict >/dev/null \
  || fail "krossword-check --strict fails on the installed sets"
QT_QPA_PLATFORM=offscreen "$prefix/bin/krossword-print" savollar/1/5 -o "$work/worksheets.pdf" \
  && [ "$(head -c 5 "$work/worksheets.pdf")" = "%PDF-" ] || fail "krossword-print makes no PDF of an installed set"

# The installed editor takes an installed set to a file and into another teacher's folder, without a window.
"$prefix/bin/krossword-editor" --export "$work/sets.krossword" savollar/3/6 >/dev/null \
  || fail "krossword-editor --export fails on an installed set"
XDG_DATA_HOME="$work/other" "$prefix/bin/krossword-editor" --import "$work/sets.krossword" >/dev/null \
  && cmp -s savollar/3/6/krs1.txt "$work/other/krossword/savollar/3/6/krs1.txt" \
  || fail "krossword-editor --import does not install the exported set"

for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is $(identify -format '%wx%h' "$icon")"
done
echo "installed tree in order: menu entry, metainfo, $(find "$prefix" -type f | wc -l) files"
