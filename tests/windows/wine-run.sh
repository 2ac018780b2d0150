#!/usr/bin/env bash
# Runs a Windows test program under Wine with the Windows Qt and the MinGW runtime on its library path.
# CTest calls it for every test of the Windows build: wine-run.sh QT_PREFIX PROGRAM [ARGUMENT...].
# The Wine prefix is the one tests/windows/run.sh prepared (WINEPREFIX).
set -euo pipefail
qt="$1"
shift
runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
pthread="$(dirname "$(readlink -f "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")")"
export WINEPATH="Z:${qt//\//\\}\\bin;Z:${runtime//\//\\};Z:${pthread//\//\\}"
export WINEDEBUG="${WINEDEBUG:--all}"
exec wine "$@"
