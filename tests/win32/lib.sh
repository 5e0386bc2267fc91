# Shared helpers of the Windows end-to-end tests: the real vorl.scr under Wine on the test run's
# X server (DISPLAY) and Wine prefix (WINEPREFIX), screenshots and the settings folder.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../support/background_program.sh"

: "${VORL_SCR:?VORL_SCR must name vorl.scr}"
: "${WINEPREFIX:?the tests run in a Wine prefix of their own}"
: "${DISPLAY:?the tests need the X server of the test run}"

W32_FAILED=0
W32_PASSED=0
W32_TMP=$(mktemp -d)
VORL_PID=
# The prefix's user folder stands for %APPDATA%, which Wine sets itself; the tests that share
# the prefix hold a ctest lock, so each one starts from an empty settings folder.
W32_SETTINGS="$WINEPREFIX/drive_c/users/$(whoami)/AppData/Roaming/Vorl"
W32_SETTINGS_FILE="$W32_SETTINGS/VORL.INI"
W32_OLDER_FILE="$WINEPREFIX/drive_c/windows/VORL.INI"

w32_cleanup() {
  vorl_stop_program
  rm -rf "$W32_TMP" "$W32_SETTINGS" "$W32_OLDER_FILE"
}
trap w32_cleanup EXIT
rm -rf "$W32_SETTINGS" "$W32_OLDER_FILE"

w32_ok() { W32_PASSED=$((W32_PASSED + 1)); echo "ok: $1"; }
w32_fail() { W32_FAILED=$((W32_FAILED + 1)); echo "FAILED: $1"; }
w32_equal() { if [ "$2" = "$3" ]; then w32_ok "$1"; else w32_fail "$1: expected '$3', got '$2'"; fi; }
w32_finish() {
  echo "$W32_PASSED passed, $W32_FAILED failed"
  [ "$W32_FAILED" -eq 0 ]
}

# w32_settings FILE MODE PATH: writes a settings file of four records, mode and path in 3 and 4.
w32_settings() {
  mkdir -p "$(dirname "$1")"
  python3 - "$1" "$2" "$3" <<'PY'
import sys
def record(text):
    data = text.encode("cp1252")
    return bytes([len(data), 0]) + data + bytes(48 - len(data))
open(sys.argv[1], "wb").write(record("") + record("") + record(sys.argv[2]) + record(sys.argv[3]))
PY
}

w32_start_vorl() {
  wine "$VORL_SCR" "$@" >"$W32_TMP/stdout" 2>&1 &
  VORL_PID=$!
}

# Waits up to 20 s for a window named NAME; prints its id.
w32_wait_window() {
  local i id
  for i in $(seq 1 400); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

# w32_probe TITLE: where the visible window of the title and its children lie, as the system
# sees them ("window L T R B", then "child L T R B" lines); fails when there is none.
w32_probe() {
  : "${VORL_WINDOW_PROBE:?VORL_WINDOW_PROBE must name window_probe.exe}"
  wine "$VORL_WINDOW_PROBE" "$1" 2>/dev/null | tr -d '\r'
  [ "${PIPESTATUS[0]}" -eq 0 ]
}

# w32_pixel PICTURE X Y: the pixel's "R G B".
w32_pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:; }

# The number of pixels of the screen, or of the window given, that are not black.
w32_lit_pixels() {
  import -window "${1:-root}" "$W32_TMP/shot.png" 2>/dev/null || { echo 0; return; }
  convert "$W32_TMP/shot.png" -colorspace gray -threshold 8% -format "%[fx:round(mean*w*h)]" info:
}

# The lit part of the screen, or of the window given: "W H X Y" of the smallest rectangle that
# holds every pixel that is not black, or "none".
w32_lit_box() {
  import -window "${1:-root}" "$W32_TMP/box.png" 2>/dev/null || { echo none; return; }
  local box
  box=$(convert "$W32_TMP/box.png" -colorspace gray -threshold 8% -format "%@" info: 2>/dev/null | sed 's/[x+]/ /g')
  case $box in "0 0 "* | "") echo none ;; *) echo "$box" ;; esac
}
w32_lit_size() { w32_lit_box "$@" | cut -d' ' -f1,2; }

# Waits up to SECONDS until at least COUNT pixels are lit; keeps the last screenshot.
w32_wait_lit() {
  vorl_wait_until "$2" w32_lit_at_least "$1" "${3:-root}"
}
w32_lit_at_least() { [ "$(w32_lit_pixels "$2")" -ge "$1" ]; }

# w32_repeat_until_exit SECONDS COMMAND...: sends the input again until the program ends, since
# Wine without a window manager may drop one.
w32_repeat_until_exit() {
  local seconds=$1 i
  shift
  VORL_STATUS=running
  for i in $(seq 1 "$seconds"); do
    "$@" 2>/dev/null
    vorl_wait_exit 1 && return 0
  done
}
