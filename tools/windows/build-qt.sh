#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qt6-base source, once: the result is kept in a cache folder
# outside the checkout, named for the Qt version and a hash of how it is configured, so a changed option
# builds anew and an unchanged one is reused by every later run. Prints the cache folder as its last line.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/common.sh"

krossword_windows_install_build_tools

version="$(krossword_host_qt_version)"
cache="$(krossword_qt_cache "$version")"
if [ -f "$cache/.complete" ]; then
  echo "Windows Qt $version: cached" >&2
  echo "$cache"
  exit 0
fi

started=$(date +%s)
work="$(mktemp -d "${TMPDIR:-/tmp}/krossword-qt-build.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Debian's source of the very Qt that is installed as the host Qt.
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >/etc/apt/sources.list.d/krossword-src.sources
  apt-get update -qq
fi
(cd "$work" && apt-get source -qq --download-only "qt6-base=$version" >/dev/null)
(cd "$work" && dpkg-source --no-check -x ./*.dsc source >/dev/null)

rm -rf "$cache.partial"
mkdir -p "$cache.partial"
mkdir -p "$work/build"
(cd "$work/build" && "$work/source/configure" -prefix "$cache.partial" -qt-host-path /usr \
  $(krossword_qt_configure_options) -- \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$work/configure.log" 2>&1 ||
  { tail -n 60 "$work/configure.log" >&2; exit 1; }
echo "Building the Windows Qt $version into $cache (tens of minutes on two cores)" >&2
nice -n 10 cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 ||
  { tail -n 80 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >/dev/null
touch "$cache.partial/.complete"
rm -rf "$cache"
mv "$cache.partial" "$cache"

echo "Windows Qt $version built in $(( ($(date +%s) - started) / 60 )) min $(( ($(date +%s) - started) % 60 )) s" >&2
echo "$cache"
