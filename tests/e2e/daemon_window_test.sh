#!/usr/bin/env bash
# The saver run by a screen-saver daemon: XSCREENSAVER_WINDOW names the window to draw into.
# The saver makes no window of its own, paints the daemon's black with the display drifting
# within it, leaves the input to the daemon and ends on SIGTERM, or at once when the window is
# destroyed (as it is also for a settings program's preview named on the command line).
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
e2e_start_xvfb

# The lit part of the screen is the clock's face and lies inside the daemon's 800 x 600 window.
clock_in_window() {
  local w h x y
  e2e_shot "$E2E_TMP/host.png"
  read -r w h x y <<<"$(/usr/bin/convert "$E2E_TMP/host.png" -crop 800x600+0+0 +repage \
    -bordercolor black -border 1 -trim -format '%w %h %X %Y' info:)"
  [ "$w" = 157 ] && [ $((x - 1 + w)) -le 800 ] && [ $((y - 1 + h)) -le 600 ]
}

for id_form in decimal hexadecimal; do
  e2e_new_settings
  e2e_write_settings 1 ""
  e2e_park_pointer
  e2e_host_window 800 600
  id=$HOST_WINDOW
  [ "$id_form" = hexadecimal ] && id=$(printf '0x%x' "$HOST_WINDOW")
  XSCREENSAVER_WINDOW=$id e2e_start_vorl /s
  e2e_check "$id_form id: the clock shows in the daemon's window" vorl_wait_until 10 clock_in_window
  e2e_equal "$id_form id: the window is painted black" "$(e2e_pixel "$E2E_TMP/host.png" 790 590)" "0 0 0"
  e2e_equal "$id_form id: outside it the screen is left alone" "$(e2e_pixel "$E2E_TMP/host.png" 1000 700)" "0 0 0"
  e2e_equal "$id_form id: no window of the saver's own" "$(xdotool search --onlyvisible --pid "$VORL_PID" | wc -l)" 0
  e2e_check "$id_form id: the display stays inside the window" e2e_holds 2 clock_in_window
  xdotool key a mousemove 300 300 mousemove 320 330 click 1
  e2e_expect_exit "$id_form id: input is the daemon's business" running 1
  kill -TERM "$VORL_PID"
  e2e_expect_exit "$id_form id: SIGTERM ends the run" 143 5
  e2e_expect_quiet "$id_form id: the run prints nothing"
  e2e_drop_host_window
done

# The window goes while the saver draws in it: the run ends within a second, quietly.
for form in environment "--window-id" "/s --window-id"; do
  e2e_new_settings
  e2e_write_settings 1 ""
  e2e_host_window 800 600
  id=$(printf '0x%x' "$HOST_WINDOW")
  case $form in
    environment) XSCREENSAVER_WINDOW=$id e2e_start_vorl /s ;;
    --window-id) e2e_start_vorl --window-id "$id" ;;
    *) e2e_start_vorl /s --window-id "$id" ;;
  esac
  e2e_check "$form: the clock shows in the host window" vorl_wait_until 10 clock_in_window
  e2e_drop_host_window
  e2e_expect_exit "$form: the host window destroyed ends the run within a second" 0 1
  e2e_expect_quiet "$form: and it prints nothing"
done

e2e_finish
