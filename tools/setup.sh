# Shared by ./run and ./test: installs what the project needs on Debian 12 and builds it.
# Sourced, not run: it defines functions and sets no shell options of its own.

# To build and play (and, without a display, to take the screenshots).
KROSSWORD_PACKAGES=(
  cmake ninja-build g++ pkg-config libgl-dev
  qt6-base-dev qt6-base-private-dev qt6-qpa-plugins qt6-l10n-tools libcanberra-dev libfontconfig-dev libcanberra-pulse sound-theme-freedesktop
  fonts-liberation
  xvfb xauth xdotool x11-utils imagemagick
)

# Further, to run every test: the sound server and its tools, the accessibility stack, the fuzzers' and
# sanitizers' compiler, valgrind, and what checks the installation and its package.
KROSSWORD_TEST_PACKAGES=(
  pulseaudio pulseaudio-utils sox
  at-spi2-core gir1.2-atspi-2.0 python3-gi dbus
  clang libclang-rt-14-dev valgrind
  desktop-file-utils appstream dpkg-dev file
  openbox x11-xkb-utils
  poppler-utils
)

# Installed means installed: a package removed with its configuration left behind is not.
krossword_installed() {
  [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]
}

krossword_install() {
  local missing=()
  local package
  for package in "${KROSSWORD_PACKAGES[@]}" "$@"; do
    krossword_installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# krossword_build ROOT BUILD [TARGET...]: configures the tree and builds the targets named, or everything.
krossword_build() {
  local root="$1" build="$2"
  shift 2
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo --log-level=WARNING
  if [ $# -gt 0 ]; then
    cmake --build "$build" --target "$@"
  else
    cmake --build "$build"
  fi
}

# Qt and PulseAudio want a private runtime folder; root shells often have none. One folder for the user,
# made by the first run and used again by every later one.
krossword_runtime_dir() {
  if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
    XDG_RUNTIME_DIR="/tmp/krossword-runtime-$(id -u)"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    # A name in /tmp anyone could have made first: only a real folder of our own will do.
    if [ -L "$XDG_RUNTIME_DIR" ] || [ ! -O "$XDG_RUNTIME_DIR" ]; then
      echo "$XDG_RUNTIME_DIR is not a folder of this user's" >&2
      return 1
    fi
    export XDG_RUNTIME_DIR
  fi
  chmod 700 "$XDG_RUNTIME_DIR"
}

# Starts a private Xvfb that picks a free display number itself (-displayfd) and exports DISPLAY once the
# server accepts connections. Sets xvfb_pid; the caller stops it.
krossword_xvfb() {
  local number_file _
  number_file="$(mktemp /tmp/krossword-display.XXXXXX)"
  Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 150); do
    [ "$(wc -l <"$number_file")" -ge 1 ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ "$(wc -l <"$number_file")" -lt 1 ]; then
    echo "Xvfb did not report a display number" >&2
    rm -f "$number_file"
    return 1
  fi
  DISPLAY=":$(head -n 1 "$number_file")"
  export DISPLAY
  rm -f "$number_file"
}

# The number of colours in the window and a signature of its pixels.
krossword_window_pixels() {
  import -window "$1" -format '%k %#\n' info: 2>/dev/null || echo "0 -"
}

# Waits until the window is painted: two captures in a row show the same pixels, more than one colour, and
# not the pixels of a signature given as the second argument (what the window showed before a click).
krossword_wait_painted() {
  local window="$1" before="${2:-}" previous="" colours signature _
  for _ in $(seq 100); do
    read -r colours signature < <(krossword_window_pixels "$window")
    if [ "$colours" -gt 1 ] && [ "$signature" = "$previous" ] && [ "$signature" != "$before" ]; then
      return 0
    fi
    previous="$signature"
    sleep 0.05
  done
  echo "window $window was not painted" >&2
  return 1
}
