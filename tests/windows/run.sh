#!/usr/bin/env bash
# The Windows stage of ./test: builds the programs, their unit tests and the setup program for Windows
# (tools/windows/build.sh; the Windows Qt comes from its cache, or is built into it the first time), runs
# the unit tests under Wine, then the end-to-end group under Wine in a private X server and sound server.
# Exits non-zero if anything failed.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/tools/setup.sh"
. "$root/tools/windows/common.sh"
krossword_install "${KROSSWORD_WINDOWS_BUILD_PACKAGES[@]}" "${KROSSWORD_WINDOWS_TEST_PACKAGES[@]}"

setup="$("$root/tools/windows/build.sh" --tests | tail -n 1)"
echo "setup program: $setup ($(du -h "$setup" | cut -f1))"

work="$(mktemp -d /tmp/krossword-wine.XXXXXX)"
trap 'WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

status=0
echo "--- unit tests under Wine"
/usr/bin/python3 "$root/tests/windows/wineprefix.py" "$work/prefix"
(cd "$root/build-windows/build" &&
  WINEPREFIX="$work/prefix" xvfb-run -a ctest --output-on-failure --timeout 180 -j2) || status=1
WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true

echo "--- the setup program, the game, the editor and the print under Wine"
/usr/bin/python3 "$root/tests/windows/run_wine.py" "$root" "$setup" "$root/build-windows/artifacts" || status=1
exit $status
