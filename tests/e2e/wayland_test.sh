#!/usr/bin/env bash
# The saver under weston's desktop shell (software rendering), which offers no layer shell: a
# full-screen toplevel over each output and its panel, the clock on the first and drifting. On
# the headless backend at the output's scale 1 and 2 (the clock then drawn at twice the
# pixels); on the X11 backend with two outputs, each an X window of the test's Xvfb, through
# which xdotool's input reaches the compositor: input on the second output ends the run. Not a
# word on standard error, also without a runtime folder.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/wayland_lib.sh"
command -v weston >/dev/null || { e2e_fail "weston is installed"; e2e_finish; exit; }
export XDG_RUNTIME_DIR=$E2E_TMP/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=vorl-e2e
unset DISPLAY

# A screenshot of the compositor's output; sets SHOT to its path.
wl_shot() {
  rm -f "$E2E_TMP"/shots/*.png
  mkdir -p "$E2E_TMP/shots"
  (cd "$E2E_TMP/shots" && weston-screenshooter >/dev/null 2>&1) || return 1
  SHOT=$(ls "$E2E_TMP"/shots/*.png 2>/dev/null | head -1)
  [ -n "$SHOT" ]
}
# The screen is black but for the clock's face, square and about 157 logical pixels across at the
# scale (its antialiased rim may lose an edge pixel); sets BOX to its box.
shows_clock() {
  wl_shot || return 1
  BOX=$(e2e_content_box "$SHOT")
  read -r w h _ <<<"$BOX"
  [ "$w" = "$h" ] && [ "$h" -ge $((150 * $1)) ] && [ "$h" -le $((157 * $1)) ]
}
moved() { shows_clock "$1" && [ "$BOX" != "$2" ]; }
stop_weston() { kill "$WESTON_PID" 2>/dev/null; wait "$WESTON_PID" 2>/dev/null; }
trap 'stop_weston; e2e_cleanup' EXIT

for scale in 1 2; do
  # --debug lets the screenshooter take screenshots.
  weston --backend=headless-backend.so --use-pixman --width=1280 --height=800 --scale="$scale" \
    --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug >"$E2E_TMP/weston.log" 2>&1 &
  WESTON_PID=$!
  e2e_check "scale $scale: the compositor starts" vorl_wait_until 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
  # The desktop shell's panel is up: the screen is not black along its top.
  panel_shown() { wl_shot && [ "$(e2e_pixel "$SHOT" $((1280 * scale - 10)) $((10 * scale)))" != "0 0 0" ]; }
  e2e_check "scale $scale: the desktop shell shows its panel" vorl_wait_until 10 panel_shown

  e2e_new_settings
  e2e_write_settings 1 ""
  e2e_start_vorl /s
  e2e_check "scale $scale: the clock shows on a black screen at its logical size" vorl_wait_until 10 shows_clock "$scale"
  first=$BOX
  [ "$scale" = 2 ] && e2e_check "scale 2: the clock is drawn at the output's resolution" \
    test "$(e2e_fine_detail "$SHOT" "$BOX")" -gt 1000
  e2e_equal "scale $scale: the panel is covered" "$(e2e_pixel "$SHOT" $((1280 * scale - 10)) $((10 * scale)))" "0 0 0"
  e2e_equal "scale $scale: the background is black to the far corner" \
    "$(e2e_pixel "$SHOT" $((1280 * scale - 1)) $((800 * scale - 1)))" "0 0 0"
  e2e_check "scale $scale: the clock drifts" vorl_wait_until 5 moved "$scale" "$first"
  e2e_check "scale $scale: the saver runs on" kill -0 "$VORL_PID"
  kill -TERM "$VORL_PID"
  e2e_expect_exit "scale $scale: SIGTERM ends it" 143 5
  e2e_expect_quiet "scale $scale: the run prints nothing"
  if [ "$scale" = 1 ]; then
    # Without a runtime folder, as in a root shell or a CI job: the socket named by its whole path.
    runtime=$XDG_RUNTIME_DIR
    unset XDG_RUNTIME_DIR
    WAYLAND_DISPLAY=$runtime/$WAYLAND_DISPLAY e2e_start_vorl /s
    export XDG_RUNTIME_DIR=$runtime
    e2e_check "without XDG_RUNTIME_DIR: the clock shows" vorl_wait_until 10 shows_clock 1
    kill -TERM "$VORL_PID"
    e2e_expect_exit "without XDG_RUNTIME_DIR: SIGTERM ends it" 143 5
    e2e_expect_quiet "without XDG_RUNTIME_DIR: the run prints nothing"
  fi
  stop_weston
done

# Two outputs, side by side in the compositor's layout, each an X window; the windows are put
# side by side on the X screen too, so that X positions are the compositor's.
e2e_start_xvfb
weston --backend=x11-backend.so --use-pixman --width=640 --height=400 --output-count=2 \
  --socket="$WAYLAND_DISPLAY" --idle-time=0 >"$E2E_TMP/weston.log" 2>&1 &
WESTON_PID=$!
e2e_check "two outputs: the compositor starts" vorl_wait_until 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
# The compositor's windows, by their names "Weston Compositor - screen0" and "- screen1".
output_window() { xwininfo -root -tree | grep -F "\"Weston Compositor - screen$1\":" | awk '{ print $1 }'; }
outputs_shown() { [ -n "$(output_window 0)" ] && [ -n "$(output_window 1)" ]; }
e2e_check "two outputs: both show" vorl_wait_until 10 outputs_shown
xdotool windowmove "$(output_window 0)" 0 0 windowmove "$(output_window 1)" 640 0
# The lit part of the X screen is the clock's face and lies inside the first output.
clock_on_first() {
  e2e_shot "$E2E_TMP/outputs.png" || return 1
  read -r w h x y <<<"$(e2e_content_box "$E2E_TMP/outputs.png")"
  [ "$h" = 157 ] && [ $((x + w)) -le 640 ] && [ $((y + h)) -le 400 ]
}
for input in move click key; do
  e2e_new_settings
  e2e_write_settings 1 ""
  xdotool mousemove 1000 200
  e2e_start_vorl /s
  e2e_check "two outputs, $input: both black, the clock on the first" vorl_wait_until 10 clock_on_first
  e2e_equal "two outputs, $input: the second output's far corner is black" \
    "$(e2e_pixel "$E2E_TMP/outputs.png" 1279 399)" "0 0 0"
  if [ "$input" = move ]; then
    # The surface that appears under the pointer reports where the pointer is, as a first move.
    e2e_expect_exit "two outputs: appearing under the pointer ends nothing" running 1
    xdotool mousemove 1020 220
    e2e_expect_exit "two outputs: a pointer movement on the second output ends the run" 0 5
  elif [ "$input" = click ]; then
    xdotool mousemove 900 300 click 1
    e2e_expect_exit "two outputs: a click on the second output ends the run" 0 5
  else
    xdotool key shift
    e2e_expect_exit "two outputs: a key that types nothing ends nothing" running 1
    xdotool key a
    e2e_expect_exit "two outputs: a typed key ends the run" 0 5
  fi
done
stop_weston

e2e_finish
