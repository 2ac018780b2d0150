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
# Qt's offscreen platform has no fonts on Windows: the programs draw and measure text with the Windows
# platform and the prefix's fonts, in the X server the caller provides.
export QT_QPA_PLATFORM=windows
# A test program's log, written to a pipe under Wine, is lost: QtTest programs write it to a file that is
# printed after them.
case "$(basename "$1")" in
  tst_*.exe)
    log="$(mktemp /tmp/krossword-wine-test.XXXXXX)"
    status=0
    wine "$@" -o "Z:${log//\//\\},txt" || status=$?
    cat "$log"
    rm -f "$log"
    exit $status
    ;;
esac
exec wine "$@"
