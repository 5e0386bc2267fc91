#!/usr/bin/env bash
# vorl.scr /s under Wine when another program takes the foreground after the saver has started
# (one slow to show its window): the saver takes the foreground back, so that a typed key ends
# the run; and while a program keeps taking it, a click on the black and a pointer movement still
# end the run.
source "$(dirname "$0")/lib.sh"
: "${VORL_FOREGROUND_TAKER:?VORL_FOREGROUND_TAKER must name the foreground taker}"

TAKER_PID=
start_taker() {
  rm -f "$W32_TMP/taker"
  wine "$VORL_FOREGROUND_TAKER" "$1" >"$W32_TMP/taker" 2>/dev/null &
  TAKER_PID=$!
  vorl_wait_until 10 grep -q taken "$W32_TMP/taker"
}
stop_taker() {
  [ -n "$TAKER_PID" ] && kill "$TAKER_PID" 2>/dev/null
  wait "$TAKER_PID" 2>/dev/null
  TAKER_PID=
}
trap 'stop_taker; w32_cleanup' EXIT

start_saver() {
  w32_settings "$W32_SETTINGS_FILE" 1 ""
  w32_start_vorl /s
  w32_wait_window '^Vorl$' >/dev/null && w32_wait_lit 8000 10
}

# The pointer rests where the clicks come, so that no movement ends the run before them.
xdotool mousemove 1200 700
start_saver || w32_fail "the saver shows the clock"
start_taker once && w32_ok "another program takes the foreground from the saver" ||
  w32_fail "another program takes the foreground from the saver"
# One key at a time: a key that reached the other program is not sent again at once.
for attempt in 1 2 3 4 5; do
  xdotool key a
  vorl_wait_exit 1 && break
done
w32_equal "the saver takes the keyboard back: a typed key ends the run" "$VORL_STATUS" 0
stop_taker

start_saver || w32_fail "the saver shows the clock again"
start_taker always || w32_fail "another program keeps taking the foreground"
w32_repeat_until_exit 10 xdotool click 1
w32_equal "while another program holds the foreground, a click on the black ends the run" "$VORL_STATUS" 0
vorl_stop_program

start_saver || w32_fail "the saver shows the clock once more"
w32_repeat_until_exit 10 bash -c 'xdotool mousemove 900 500; xdotool mousemove 950 560'
w32_equal "while another program holds the foreground, a pointer movement ends the run" "$VORL_STATUS" 0
vorl_stop_program
stop_taker
w32_finish
