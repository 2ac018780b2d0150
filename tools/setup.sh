# Shared by ./run and ./test: installs what the project needs on Debian 12 and builds it.
# Sourced, not run: it defines functions and sets no shell options of its own.

KROSSWORD_PACKAGES=(
  cmake ninja-build g++ pkg-config libgl-dev
  qt6-base-dev qt6-qpa-plugins qt6-multimedia-dev libcanberra-dev libcanberra-pulse sound-theme-freedesktop
  fonts-liberation
  xvfb xauth xdotool x11-utils imagemagick
  pulseaudio pulseaudio-utils sox
  at-spi2-core gir1.2-atspi-2.0 python3-gi dbus
  clang libclang-rt-14-dev valgrind
  desktop-file-utils appstream dpkg-dev file
  poppler-utils
)

krossword_install() {
  local missing=()
  local package
  for package in "${KROSSWORD_PACKAGES[@]}" "$@"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

krossword_build() {
  local root="$1" build="$2"
  shift 2
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$build"
}

# Qt and PulseAudio want a private runtime folder; root shells often have none.
krossword_runtime_dir() {
  if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
    XDG_RUNTIME_DIR="$(mktemp -d /tmp/krossword-runtime.XXXXXX)"
    export XDG_RUNTIME_DIR
  fi
  chmod 700 "$XDG_RUNTIME_DIR"
}
