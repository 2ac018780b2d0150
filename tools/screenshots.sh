#!/usr/bin/env bash
# Runs the game on its own virtual X server, saves screenshots of the menu and of the crossword window
# (after a click on "5-sinf" under "matematika"), then ends the game.
# Usage: screenshots.sh GAME WORKING_DIR OUTPUT_DIR
set -euo pipefail
game="$1" workdir="$2" out="$3"
mkdir -p "$out"
. "$(cd "$(dirname "$0")" && pwd)/setup.sh"

xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT
krossword_xvfb

# Waits for a mapped window with exactly this name and prints its id.
wait_window() {
  local id
  for _ in $(seq 100); do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)"
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  echo "window \"$1\" did not appear" >&2
  return 1
}

(cd "$workdir" && exec "$game") &
game_pid=$!

menu="$(wait_window Krossword)"
krossword_wait_painted "$menu"
import -window "$menu" "$out/menu.png"
echo "$out/menu.png"

# The grade label "5-sinf" of the mathematics column.
xdotool mousemove --window "$menu" 248 214 click 1
crossword="$(wait_window KROSSWORD)"
krossword_wait_painted "$crossword"
import -window "$crossword" "$out/crossword.png"
echo "$out/crossword.png"

kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""
