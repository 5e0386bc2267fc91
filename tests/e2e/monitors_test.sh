#!/usr/bin/env bash
# The saver on a desktop of two monitors: a black window over each for the whole run, the display
# drifting on the primary one, input on either ending the run, and the windows following the
# monitors as they change.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
E2E_WIDTH=2560
E2E_HEIGHT=1024
e2e_start_xvfb
e2e_hold_monitors
e2e_check "two monitors are set up" e2e_monitor "set left 1280x768+0+0"
e2e_check "the right one is primary" e2e_monitor "set right 1280x800+1280+0 primary"

start_saver() {
  e2e_new_settings
  e2e_write_settings 1 ""
  xdotool mousemove 1279 767
  e2e_start_vorl /s
  WINDOW=$(e2e_wait_window) || { e2e_fail "the saver window appears"; return 1; }
}

covers() { e2e_covered_by_windows "$@"; }

# The lit part of the screen lies inside the rectangle "LEFT TOP RIGHT BOTTOM" and is the clock.
display_inside() {
  local w h x y
  e2e_shot "$E2E_TMP/inside.png"
  read -r w h x y <<<"$(e2e_content_box "$E2E_TMP/inside.png")"
  [ "$w" = 157 ] && [ "$x" -ge "$1" ] && [ "$y" -ge "$2" ] && [ $((x + w)) -le "$3" ] && [ $((y + h)) -le "$4" ]
}

start_saver
e2e_check "a window covers each monitor" vorl_wait_until 5 covers "0 0 1280 768" "1280 0 1280 800"
e2e_check "the clock shows on the primary monitor" vorl_wait_until 5 display_inside 1280 0 2560 800
e2e_check "the display stays on the primary monitor" e2e_holds 2 display_inside 1280 0 2560 800
e2e_equal "the other monitor is black" "$(e2e_pixel "$E2E_TMP/inside.png" 640 400)" "0 0 0"
xdotool mousemove 300 300
e2e_expect_exit "the first pointer position on the other monitor is only remembered" running 1
xdotool mousemove 310 305
e2e_expect_exit "a pointer movement on the other monitor ends the run" 0 5

start_saver
e2e_check "a window covers each monitor" vorl_wait_until 5 covers "0 0 1280 768" "1280 0 1280 800"
xdotool mousemove 200 600 click 1
e2e_expect_exit "a click on the other monitor ends the run" 0 5

# A monitor grows and the primary one shrinks below the display's height: the window covers the
# new desktop, and the display drifts back into the primary monitor's new range (its top at
# most the height less 201 pixels, plus a step) and stays there.
start_saver
e2e_check "a window covers each monitor" vorl_wait_until 5 covers "0 0 1280 768" "1280 0 1280 800"
e2e_check "the clock shows on the primary monitor" vorl_wait_until 5 display_inside 1280 0 2560 800
e2e_check "the left monitor grows" e2e_monitor "set left 1280x1024+0+0"
e2e_check "its window covers the grown monitor at once" vorl_wait_until 2 covers "0 0 1280 1024" "1280 0 1280 800"
e2e_check "the primary monitor is redefined lower" e2e_monitor "set right 1280x260+1280+0 primary"
e2e_check "the display comes back into the lower range" vorl_wait_until 20 display_inside 1280 0 2560 261
e2e_check "and stays in it" e2e_holds 3 display_inside 1280 0 2560 261
e2e_check "a window still covers each monitor" covers "0 0 1280 1024" "1280 0 1280 260"
xdotool key a
e2e_expect_exit "a typed key ends the run" 0 5

e2e_finish
