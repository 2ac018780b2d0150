# Shared by the Windows scripts: the tools they install, where the Windows Qt is kept, how it is configured.
# Sourced, not run.

KROSSWORD_WINDOWS_BUILD_PACKAGES=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
  cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools nsis
)

# Further, to run the Windows programs and their tests: Wine (64-bit is enough), the fonts the prefix gets,
# and pdfinfo for the worksheet.
KROSSWORD_WINDOWS_TEST_PACKAGES=(wine64 fonts-liberation poppler-utils xvfb xdotool imagemagick pulseaudio)

krossword_windows_install_build_tools() {
  . "$(dirname "${BASH_SOURCE[0]}")/../setup.sh"
  krossword_install "${KROSSWORD_WINDOWS_BUILD_PACKAGES[@]}"
}

# The Windows Qt is built from the source of the installed host Qt, so the two always match.
krossword_host_qt_version() {
  dpkg-query -W -f='${Version}' qt6-base-dev
}

# What the Windows programs need of Qt, and nothing that would want a library Debian's source leaves out
# (wintab for tablet events) or that the programs never use.
krossword_qt_configure_options() {
  echo -release -shared -nomake tests -nomake examples -no-pkg-config -no-dbus -no-opengl -no-icu -no-zstd \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion \
    -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml -no-feature-vulkan \
    -no-feature-tabletevent -no-feature-androiddeployqt -no-feature-qmake
}

krossword_qt_cache() { # VERSION
  local root="${KROSSWORD_WINDOWS_CACHE:-/var/cache/krossword-windows}"
  local here hash
  here="$(dirname "${BASH_SOURCE[0]}")"
  hash="$( { krossword_qt_configure_options; cat "$here/mingw64.cmake"; } | sha256sum | cut -c1-12)"
  echo "$root/qt-${1%%+*}-$hash"
}
