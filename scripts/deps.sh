# Sourced by the scripts that build, test and package: the Debian packages each needs, and
# vorl_install_missing, which runs `apt-get update` once and installs only what is missing.

# Building and running the program (scripts/run): the compiler and CMake, Qt, the X and Wayland
# client libraries the front end calls itself (with wayland-scanner and the protocols' files, and
# xkbcommon for the keys), Qt's Wayland platform for the dialog, the dialog's font, and for a
# machine without a display an Xvfb, xdotool to park the pointer and ImageMagick's import for the
# screenshot.
VORL_RUN_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev libxcb1-dev libxcb-randr0-dev libxcb-screensaver0-dev libxcb-sync-dev libxcb-xinerama0-dev
  libwayland-dev libwayland-bin wayland-protocols libxkbcommon-dev libfontconfig-dev qt6-wayland
  fonts-liberation2
  xvfb xdotool imagemagick
)

# What the tests and benchmarks need besides (scripts/test): GoogleTest and Google Benchmark, the
# end-to-end tests' helpers and X tools, Xephyr and weston as other screens, the desktops the
# saver is tried under (openbox with tint2, i3, sway with foot, grim and wtype, xscreensaver;
# GNOME's mutter with PipeWire and gstreamer for its screen casts, KDE's kwin with its fake-input
# protocol, each on a session bus of its own and driven over D-Bus from Debian's python3), the
# idle and lock tools that lock over a saver run (xss-lock, xautolock and i3lock on X11, with
# libXss for the server's screen-saver state; swayidle and swaylock on Wayland), strace
# to slow the settings file's reads and writes in a race, FUSE for a file whose reads never
# answer, Wine for the Windows build's tests.
VORL_TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev libx11-dev libxrandr-dev libxfixes3
  x11-utils x11-apps x11-xserver-utils xserver-xephyr weston python3 strace fuse3 libfuse3-dev
  openbox tint2 i3 sway foot grim wtype xscreensaver
  xss-lock xautolock i3lock libxss1 swayidle swaylock
  mutter pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-tools gstreamer1.0-plugins-good
  kwin-wayland plasma-wayland-protocols python3-dbus python3-gi dbus-daemon dbus-bin libglib2.0-bin
  wine wine64
)

# The Windows build (scripts/build-windows) and its zip (scripts/package-windows): MinGW-w64,
# GoogleTest's sources for the cross-built tests, zip.
VORL_WINDOWS_PACKAGES=(cmake make mingw-w64 googletest zip)

# What scripts/package and its test need besides: dpkg-shlibdeps for the dependencies, lintian,
# desktop-file-validate, appstreamcli and man.
VORL_PACKAGING_PACKAGES=(dpkg-dev lintian desktop-file-utils appstream man-db)

vorl_install_missing() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "vorl: need root or sudo to install: ${missing[*]}" >&2; return 1; }
    sudo=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 update -qq >&2 || return 1
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Configures and builds one build folder: vorl_build DIR [cmake options...] [-- build options...]
vorl_build() {
  local dir=$1 options=()
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    options+=("$1")
    shift
  done
  if [ $# -gt 0 ]; then shift; fi
  cmake -S "$VORL_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release "${options[@]}" >/dev/null || return 1
  cmake --build "$dir" -j "$(nproc)" "$@"
}
