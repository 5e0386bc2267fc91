#!/usr/bin/env bash
# Monitors that show the same part of the desktop, as a laptop mirrored to a projector does, or
# that overlap in part: each has its black window, and the display, on the primary one, shows
# above all of them, whichever is primary and whichever was defined first.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
E2E_WIDTH=1920
E2E_HEIGHT=1080
e2e_start_xvfb
e2e_hold_monitors

# The lit part of the screen is the clock's face and lies inside "LEFT TOP RIGHT BOTTOM".
clock_inside() {
  local w h x y
  e2e_shot "$E2E_TMP/mirror.png"
  read -r w h x y <<<"$(e2e_content_box "$E2E_TMP/mirror.png")"
  [ "$w" = 157 ] && [ "$x" -ge "$1" ] && [ "$y" -ge "$2" ] && [ $((x + w)) -le "$3" ] && [ $((y + h)) -le "$4" ]
}

# try NAME "FIRST MONITOR" "SECOND MONITOR" "PRIMARY'S LEFT TOP RIGHT BOTTOM"
try() {
  local name=$1 first=$2 second=$3 area=$4
  e2e_monitor "del a" || true
  e2e_monitor "del b" || true
  e2e_check "$name: the monitors are set up" e2e_monitor "set a $first"
  e2e_check "$name: the monitors are set up" e2e_monitor "set b $second"
  e2e_new_settings
  e2e_write_settings 1 ""
  e2e_park_pointer
  e2e_start_vorl /s
  e2e_wait_window >/dev/null || e2e_fail "$name: the saver's windows appear"
  # shellcheck disable=SC2086
  e2e_check "$name: the clock shows on the primary monitor" vorl_wait_until 5 clock_inside $area
  # shellcheck disable=SC2086
  e2e_check "$name: and stays in view" e2e_holds 2 clock_inside $area
  xdotool key a
  e2e_expect_exit "$name: a typed key ends the run" 0 5
}

try "mirrored, the first primary" "1920x1080+0+0 primary" "1920x1080+0+0" "0 0 1920 1080"
try "mirrored, the second primary" "1920x1080+0+0" "1920x1080+0+0 primary" "0 0 1920 1080"
try "a smaller primary inside" "1920x1080+0+0" "1280x800+0+0 primary" "0 0 1280 800"
try "a larger primary around" "1280x800+0+0" "1920x1080+0+0 primary" "0 0 1920 1080"
try "overlapping, the first primary" "1280x800+0+0 primary" "1280x800+640+280" "0 0 1280 800"
try "overlapping, the second primary" "1280x800+0+0" "1280x800+640+280 primary" "640 280 1920 1080"

e2e_finish
