#!/usr/bin/env bash
# The saver follows the screen when its mode changes during a run (xrandr -s): the window covers
# the new screen at once, and after a shrink the display drifts back into the new range and
# stays there. A framebuffer server offers a single mode, so the screen here is a nested server
# (Xephyr, which resizes on request) shown inside the test's own Xvfb.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
E2E_WIDTH=1600
E2E_HEIGHT=1200
e2e_start_xvfb

file=$(mktemp)
Xephyr -displayfd 3 -screen 1024x768 -resizeable -noreset -nolisten tcp 3>"$file" >/dev/null 2>&1 &
NESTED_PID=$!
trap 'kill "$NESTED_PID" 2>/dev/null; e2e_cleanup' EXIT
e2e_check "the nested server starts" vorl_wait_until 10 test -s "$file"
export DISPLAY=":$(tr -d '[:space:]' <"$file")"
rm -f "$file"

covers() { [ "$(e2e_geometry "$WINDOW")" = "$1" ]; }
# The clock's face lies inside the top-left W x H of the screen. Its range across is the screen's
# height, so on a wide screen its right side may pass the screen's edge: its rings' full height
# tells that it is the face.
clock_inside() {
  local w h x y
  e2e_shot "$E2E_TMP/modes.png"
  read -r w h x y <<<"$(e2e_content_box "$E2E_TMP/modes.png")"
  [ "$h" = 157 ] && [ $((x + w)) -le "$1" ] && [ $((y + h)) -le "$2" ]
}

# The face is on the screen, whole or cut at its right edge.
face_shown() {
  local w h x y
  e2e_shot "$E2E_TMP/modes.png"
  read -r w h x y <<<"$(e2e_content_box "$E2E_TMP/modes.png")"
  [ "$h" = 157 ]
}

e2e_new_settings
e2e_write_settings 1 ""
xdotool mousemove 1000 700
e2e_start_vorl /s
WINDOW=$(e2e_wait_window) || e2e_fail "the saver window appears"
e2e_check "the window covers the screen" vorl_wait_until 5 covers "0 0 1024 768"

# name | new mode | the clock's right and bottom bounds afterwards: its range (the height
# across, the height less 201 pixels down), plus the face's 174 x 165 surface and one step
cases=(
  "a larger mode|1280x1024|1199 989"
  "a smaller mode|640x480|655 445"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name mode bounds <<<"$row"
  e2e_check "$name: the clock shows before the change" vorl_wait_until 5 face_shown
  xrandr -s "$mode" 2>/dev/null
  e2e_check "$name: the window covers the new screen at once" vorl_wait_until 2 covers "0 0 ${mode/x/ }"
  # shellcheck disable=SC2086
  e2e_check "$name: the clock is within the new range" vorl_wait_until 30 clock_inside $bounds
  # shellcheck disable=SC2086
  e2e_check "$name: and stays there" e2e_holds 3 clock_inside $bounds
done
xdotool key a
e2e_expect_exit "a typed key ends the run" 0 5

e2e_finish
