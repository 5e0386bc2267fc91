# Sourced by scripts/run and scripts/test: installs the Debian packages the build and the tests
# need, running `apt-get update` once and installing only what is missing.

VORL_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libbenchmark-dev libx11-dev libxcb1-dev libfontconfig-dev
  fonts-liberation2
  xvfb xdotool x11-utils x11-apps imagemagick python3
  mingw-w64 wine wine64 googletest zip
)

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
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2 || return 1
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Configures and builds one build folder: vorl_build DIR [cmake options...]
vorl_build() {
  local dir=$1
  shift
  cmake -S "$VORL_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null || return 1
  cmake --build "$dir" -j "$(nproc)"
}
