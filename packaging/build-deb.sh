#!/usr/bin/env bash
# Builds the Debian package of the game: installs what is missing, builds, and runs cpack.
# Usage: packaging/build-deb.sh [BUILD_DIR]   (default: build/). The package lands in BUILD_DIR/deb/;
# its path is printed at the end.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build}")"
. "$root/tools/setup.sh"

# cpack finds the programs with file(1) and their library packages with dpkg-shlibdeps.
krossword_install dpkg-dev file
krossword_build "$root" "$build"
rm -f "$build"/deb/krossword_*.deb
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build/deb" >/dev/null
ls "$build"/deb/krossword_*.deb
