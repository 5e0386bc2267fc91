#!/usr/bin/env bash
# The saver under sway (headless, two outputs, software rendering) with its bar and a terminal
# open: each output covered above the bar, the display on the first output, no pointer drawn
# over the black, keys for no one but the saver, and input on the second output ending the run.
# Both ways round: the first output on the left and on the right of the second.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/wayland_lib.sh"
for tool in sway swaybar foot grim wtype; do
  command -v "$tool" >/dev/null || { e2e_fail "$tool is installed"; e2e_finish; exit; }
done
wl_runtime
LEFT_W=1280 LEFT_H=800 RIGHT_W=1024 RIGHT_H=768
DESKTOP_W=$((LEFT_W + RIGHT_W)) DESKTOP_H=$LEFT_H
MARKER=$E2E_TMP/home/typed

# start_sway FIRST-X SECOND-X: the first output (the one sway starts with, 1280 x 800) and the
# second (made by the test, 1024 x 768) side by side at those places, a bar on each and a
# terminal on the first.
start_sway() {
  sway_start_headless "output HEADLESS-1 resolution ${LEFT_W}x${LEFT_H} position $1 0 background #405060 solid_color
output HEADLESS-2 resolution ${RIGHT_W}x${RIGHT_H} position $2 0 background #405060 solid_color
bar {
  position top
  status_command while date +%T; do sleep 1; done
}
exec foot" || return 1
  swaymsg create_output >/dev/null && vorl_wait_until 5 sway_outputs_are 2 && vorl_wait_until 10 terminal_open
}
# The third output, wherever sway put it, shows nothing but black.
third_output_black() {
  local rect
  rect=$(swaymsg -t get_outputs | python3 -c '
import json, sys
for o in json.load(sys.stdin):
    if o["name"] == "HEADLESS-3" and o["active"]:
        r = o["rect"]
        print("%dx%d+%d+%d" % (r["width"], r["height"], r["x"], r["y"]))')
  [ -n "$rect" ] && grim -c "$E2E_TMP/third.png" 2>/dev/null &&
    [ "$(e2e_colours "$E2E_TMP/third.png" "$rect")" = 1 ]
}
terminal_open() { swaymsg -t get_tree | grep -q '"app_id": "foot"'; }
trap 'sway_stop; e2e_cleanup' EXIT

# SHOT: a screenshot of the whole desktop with the pointer drawn in.
shot() { SHOT=$E2E_TMP/sway.png; grim -c "$SHOT" 2>/dev/null; }
# The first output shows the clock's face and nothing else, the second only black; BOX is the
# face's box in the first output.
covered_with_clock() {
  shot || return 1
  BOX=$(wl_output_box "$SHOT" "${LEFT_W}x${LEFT_H}+$FIRST_X+0")
  read -r w h _ <<<"$BOX"
  [ "$w" = 157 ] && [ "$h" = 157 ] && [ "$(wl_output_box "$SHOT" "${RIGHT_W}x${RIGHT_H}+$SECOND_X+0")" = none ]
}
# Whether a fresh screenshot shows more than one colour in the area.
shows_more_than_black() { shot && [ "$(e2e_colours "$SHOT" "$1")" -gt 1 ]; }
clock_moved() { covered_with_clock && [ "$BOX" != "$1" ]; }
all_black() { shot && [ "$(e2e_colours "$SHOT" "${LEFT_W}x${LEFT_H}+$FIRST_X+0")" = 1 ] &&
  [ "$(e2e_colours "$SHOT" "${RIGHT_W}x${RIGHT_H}+$SECOND_X+0")" = 1 ]; }
# The terminal has the keyboard: the pointer over it (sway's focus follows the pointer) and the
# focus given to it.
focus_terminal() {
  sway_pointer to $((FIRST_X + 400)) 400 && swaymsg '[app_id="foot"] focus' >/dev/null &&
    swaymsg -t get_tree | grep -A40 '"app_id": "foot"' | grep -q '"focused": true' ||
    swaymsg -t get_tree | grep -B40 '"app_id": "foot"' | grep -q '"focused": true'
}

start_saver() {
  e2e_new_settings
  e2e_write_settings "$1" ""
  e2e_start_vorl /s
}

for order in "first on the left" "first on the right"; do
  if [ "$order" = "first on the left" ]; then FIRST_X=0 SECOND_X=$LEFT_W; else FIRST_X=$RIGHT_W SECOND_X=0; fi
  e2e_check "$order: sway starts with two outputs, a bar and a terminal" start_sway "$FIRST_X" "$SECOND_X"
  e2e_check "$order: a pointer device joins the seat" sway_hold_pointer "$DESKTOP_W" "$DESKTOP_H"
  sway_pointer to $((SECOND_X + 500)) 400
  e2e_check "$order: before the saver the pointer is drawn on the second output" \
    vorl_wait_until 5 shows_more_than_black "200x200+$((SECOND_X + 400))+300"
  e2e_check "$order: and the bar along its top" vorl_wait_until 5 shows_more_than_black "${RIGHT_W}x20+$SECOND_X+0"

  start_saver 1
  e2e_check "$order: both outputs black above the bar, the clock on the first" vorl_wait_until 10 covered_with_clock
  first=$BOX
  e2e_check "$order: the clock drifts" vorl_wait_until 5 clock_moved "$first"
  e2e_equal "$order: the bar's place is black" "$(e2e_colours "$SHOT" "${RIGHT_W}x20+$SECOND_X+0")" 1
  # The pointer rests where it was, over the second output: it is not drawn there.
  e2e_equal "$order: no pointer over the black" "$(e2e_colours "$SHOT" "200x200+$((SECOND_X + 400))+300")" 1
  # The surface that appears under the pointer reports where the pointer is, as a first move.
  e2e_expect_exit "$order: appearing under the pointer ends nothing" running 1
  sway_pointer by 30 20
  e2e_expect_exit "$order: a pointer movement on the second output ends the run" 0 5

  if [ "$order" = "first on the left" ]; then
    # An output that comes during the run is covered too, and the others stay so. (Sway 1.7 can
    # make a headless output but not take one away: "output ... disable" leaves it active.)
    start_saver 1
    e2e_check "$order: covered" vorl_wait_until 10 covered_with_clock
    swaymsg create_output >/dev/null
    e2e_check "a third output comes" vorl_wait_until 5 sway_outputs_are 3
    e2e_check "the new output is covered above its bar" vorl_wait_until 10 third_output_black
    e2e_check "the two others stay covered, the clock on the first" vorl_wait_until 5 covered_with_clock
    e2e_check "the saver runs on" kill -0 "$VORL_PID"
    kill -TERM "$VORL_PID"
    e2e_expect_exit "SIGTERM ends the run" 143 5
  fi

  start_saver 1
  e2e_check "$order: covered again" vorl_wait_until 10 covered_with_clock
  sway_pointer to $((SECOND_X + 300)) 600
  sway_pointer click
  e2e_expect_exit "$order: a click on the second output ends the run" 0 5

  # An unknown mode shows no display, so keys do nothing: typed into the saver, they reach
  # no one; the terminal under it would run the command.
  e2e_check "$order: the terminal has the keyboard" focus_terminal
  start_saver 9
  e2e_check "$order: both outputs black" vorl_wait_until 10 all_black
  wtype -s 300 "touch $MARKER" -k Return
  e2e_expect_exit "$order: keys with no display shown do nothing" running 1
  e2e_check "$order: and reach no other window" test ! -e "$MARKER"
  sway_pointer by 10 10
  e2e_expect_exit "$order: a pointer movement ends the run" 0 5
  wtype -s 300 "touch $MARKER" -k Return
  e2e_check "$order: without the saver the terminal takes the keys" vorl_wait_until 5 test -e "$MARKER"
  rm -f "$MARKER"

  start_saver 1
  e2e_check "$order: covered once more" vorl_wait_until 10 covered_with_clock
  wtype -s 300 a
  e2e_expect_exit "$order: a typed key ends the run" 0 5
  sway_stop
done

e2e_finish
