#!/usr/bin/env bash
# Builds Krossword for 64-bit Windows on Debian: the Windows Qt once (kept in a cache outside the checkout),
# then the game, the editor, the checker and the worksheet print, then the setup program. The setup
# program's path is the last line printed.
#   tools/windows/build.sh            the programs and the setup program
#   tools/windows/build.sh --tests    the unit tests for Windows too (run them with tests/windows/run.sh)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
here="$root/tools/windows"
. "$here/common.sh"

tests=OFF
[ "${1:-}" = "--tests" ] && tests=ON

qt="$("$here/build-qt.sh" | tail -n 1)"
out="$root/build-windows"
version="$(sed -n 's/^project(Krossword VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"

cmake -S "$root" -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/mingw64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_TESTING="$tests" -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tests/windows/wine-run.sh;$qt" \
  -DKROSSWORD_BENCHMARKS=OFF >"$out.configure.log" 2>&1 || { cat "$out.configure.log" >&2; exit 1; }
rm -f "$out.configure.log"
cmake --build "$out/build"

# The tree the setup program copies: the programs and the libraries they load, stripped of symbols.
stage="$out/stage"
rm -rf "$stage"
cmake --install "$out/build" --prefix "$stage" >/dev/null
find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# The uninstaller removes exactly these files and then the folders left empty, deepest first.
{
  (cd "$stage" && find . -type f | sed 's|^\./||; s|/|\\|g' | sort) | while read -r file; do
    printf 'Delete /REBOOTOK "$INSTDIR\\%s"\n' "$file"
  done
  (cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||; s|/|\\|g' | sort -r) | while read -r folder; do
    printf 'RMDir "$INSTDIR\\%s"\n' "$folder"
  done
} >"$out/uninstall-files.nsh"
cp "$root/packaging/windows/krossword.ico" "$out/krossword.ico"

setup="$out/Krossword-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$setup" \
  -DSIZE_KB="$(du -sk "$stage" | cut -f1)" "$root/packaging/windows/krossword.nsi"
echo "$setup"
