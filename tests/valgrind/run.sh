#!/usr/bin/env bash
# Runs one whole game (tests/tst_wholerun: start, a set played through, "Chiqish", "Yakunlash") under
# valgrind's memcheck. Fails on any memory error and on memory definitely lost where the allocation's
# stack passes through the game's own sources; definite losses inside libraries alone are only listed.
#   tests/valgrind/run.sh [build folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
log="$build/valgrind-wholerun.log"

status=0
QT_QPA_PLATFORM=offscreen valgrind --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=none \
  --error-exitcode=3 --num-callers=50 --fullpath-after= --log-file="$log" "$build/tests/tst_wholerun" >"$log.out" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  cat "$log.out" >&2
  [ "$status" -eq 3 ] && echo "valgrind: memory errors, see $log" >&2
  exit 1
fi

# A loss record runs from its "definitely lost" line to the next empty line.
own=$(awk -v root="$root/" '
  /definitely lost in/ { record = $0; inside = 1; next }
  inside && /^==[0-9]+== *$/ { if (index(record, root)) { print record; print "" } inside = 0; next }
  inside { record = record "\n" $0 }
' "$log")
summary=$(sed -n 's/^==[0-9]*== *definitely lost: //p' "$log")
if [ -n "$own" ]; then
  echo "valgrind: the game loses memory:" >&2
  echo "$own" >&2
  exit 1
fi
echo "valgrind: whole run clean (definitely lost: ${summary:-none}, none of it from the game's code)"
