#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a fresh folder with dpkg -x, and starts the unpacked game
# the way the desktop's menu does: the entry's Exec (moved into the unpacked tree) from a folder without
# sets and for a user without sets of their own, on a private X server, until the menu window "Krossword"
# is mapped: the game finds the shipped sets from its own folder.
# Usage: deb-launch.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d /tmp/krossword-deb.XXXXXX)"
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
deb="$(find "$work/package" -maxdepth 1 -name 'krossword_*.deb' | head -n 1)"
[ -n "$deb" ] || fail "cpack made no krossword_*.deb"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
# libc6 comes only from dpkg-shlibdeps, so it shows the linked libraries were looked up.
for package in libc6 libqt6core6 libqt6widgets6 libqt6gui6 qt6-qpa-plugins libcanberra0 \
               libcanberra-pulse fonts-liberation sound-theme-freedesktop; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "the package does not depend on $package"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section), expected games"

root="$work/root"
dpkg -x "$deb" "$root"
desktop="$root/usr/share/applications/org.krossword.Krossword.desktop"
[ -f "$desktop" ] || fail "the package has no menu entry"
exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
[ "$exec_line" = /usr/bin/krossword ] || fail "Exec=$exec_line, expected /usr/bin/krossword"
! grep -q '^Path=' "$desktop" || fail "the menu entry sets a working folder"
[ -x "$root$exec_line" ] && [ -d "$root/usr/share/krossword/savollar" ] || fail "the game or its sets are missing"
if readelf -S "$root$exec_line" | grep -q '\.debug_info'; then fail "the packaged game is not stripped"; fi

fifo="$work/display"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 15 number <"$fifo" || fail "Xvfb reported no display within 15 s"
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb
runtime="$work/runtime"
mkdir -m 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
unset WAYLAND_DISPLAY PULSE_SERVER

mkdir "$work/home" "$work/elsewhere"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share"
(cd "$work/elsewhere" && exec "$root$exec_line") >"$work/game.log" 2>&1 &
game_pid=$!
started=$SECONDS
# xdotool matches names without regard to case, and the error box is titled "krossword": compare exactly.
shown_names() {
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null || true); do
    xdotool getwindowname "$id" 2>/dev/null || true
  done
}
names=""
until grep -qx 'Krossword' <<<"$names"; do
  kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.log" >&2; fail "the game ended before its menu appeared"; }
  [ $((SECONDS - started)) -lt 20 ] || { cat "$work/game.log" >&2; fail "no menu window within 20 s; shown: $names"; }
  sleep 0.1
  names="$(shown_names)"
  ! grep -qx 'krossword' <<<"$names" || fail "an error box is shown: the shipped sets were not found"
done
# An error box (the shipped sets not found) would be a second window.
[ "$names" = Krossword ] || fail "shown windows: $(tr '\n' ',' <<<"$names") expected the menu alone"
echo "menu window mapped $((SECONDS - started)) s after the start from a folder without sets"
