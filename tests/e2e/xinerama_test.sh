#!/usr/bin/env bash
# The saver on a server whose heads Xinerama joins but RandR lists as one monitor (a nested
# server with two screens and +xinerama, shown inside the test's own Xvfb): a black window over
# each head, the display drifting on the first, a pointer movement on the second ending the run.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
E2E_WIDTH=1600
E2E_HEIGHT=800
e2e_start_xvfb

file=$(mktemp)
Xephyr -displayfd 3 +xinerama -screen 640x480 -screen 800x600 -noreset -nolisten tcp 3>"$file" >/dev/null 2>&1 &
NESTED_PID=$!
trap 'kill "$NESTED_PID" 2>/dev/null; e2e_cleanup' EXIT
e2e_check "the nested server starts" vorl_wait_until 10 test -s "$file"
export DISPLAY=":$(tr -d '[:space:]' <"$file")"
rm -f "$file"
e2e_equal "RandR lists one monitor" "$(xrandr --listmonitors 2>/dev/null | head -1)" "Monitors: 1"

# The lit part of the screen is the clock's face and lies inside the first head.
clock_on_first_head() {
  local w h x y
  e2e_shot "$E2E_TMP/heads.png"
  read -r w h x y <<<"$(e2e_content_box "$E2E_TMP/heads.png")"
  [ "$h" = 157 ] && [ $((x + w)) -le 640 ] && [ $((y + h)) -le 480 ]
}

e2e_new_settings
e2e_write_settings 1 ""
xdotool mousemove 1000 500
e2e_start_vorl /s
e2e_wait_window >/dev/null || e2e_fail "the saver's windows appear"
e2e_check "a window covers each head" vorl_wait_until 5 e2e_covered_by_windows "0 0 640 480" "640 0 800 600"
e2e_check "the clock shows on the first head" vorl_wait_until 5 clock_on_first_head
e2e_check "and stays there" e2e_holds 2 clock_on_first_head
e2e_equal "the second head is black" "$(e2e_pixel "$E2E_TMP/heads.png" 1000 300)" "0 0 0"
e2e_equal "the second head is black to its far corner" "$(e2e_pixel "$E2E_TMP/heads.png" 1439 599)" "0 0 0"
e2e_check "the pointer is invisible on the second head" e2e_pointer_invisible
xdotool mousemove 1100 400
e2e_expect_exit "the first pointer position on the second head is only remembered" running 1
xdotool mousemove 1110 410
e2e_expect_exit "a pointer movement on the second head ends the run" 0 5

e2e_finish
