#!/usr/bin/env bash
# The inner loop: builds the unit and widget tests in build/ and runs them, the monkey on a short walk.
# Any arguments go to ctest, e.g. tools/unit.sh -R tst_game
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/tools/setup.sh"

krossword_build "$root" "$root/build" unit_tests
cd "$root/build"
KROSSWORD_MONKEY_EVENTS="${KROSSWORD_MONKEY_EVENTS:-2000}" ctest -L unit --output-on-failure -j2 "$@"
