# Sourced by scripts/run, scripts/test and scripts/package: installs the Debian packages the
# build and the tests need, running `apt-get update` once and installing only what is missing.

VORL_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libbenchmark-dev libx11-dev libxcb1-dev libxcb-randr0-dev libxcb-screensaver0-dev libxcb-xinerama0-dev
  libxrandr-dev libfontconfig-dev qt6-wayland libwayland-dev libwayland-bin wayland-protocols libxkbcommon-dev
  fonts-liberation2
  xvfb xdotool x11-utils x11-apps x11-xserver-utils xserver-xephyr weston imagemagick python3
  sway foot grim wtype openbox tint2 i3 xscreensaver
  mutter pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-tools gstreamer1.0-plugins-good
  kwin-wayland plasma-wayland-protocols python3-dbus python3-gi dbus-daemon dbus-bin libglib2.0-bin
  mingw-w64 wine wine64 googletest zip
)

# What scripts/package and its test need besides: dpkg-shlibdeps for the dependencies, lintian,
# desktop-file-validate and man.
VORL_PACKAGING_PACKAGES=(dpkg-dev lintian desktop-file-utils man-db)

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
