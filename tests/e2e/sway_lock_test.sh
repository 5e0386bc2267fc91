#!/usr/bin/env bash
# The desktop's lock and idle time over a saver run under sway (headless, two outputs), with
# swayidle and swaylock: swayidle's idle notice comes while the saver runs, its timeout's lock
# comes at its time, and its lock hook runs on logind's lock request (from a stand-in logind on a
# private system bus). Each time swaylock shows on both outputs and takes the keys, and the saver
# has ended quietly with its settings untouched.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/wayland_lib.sh"
for tool in sway swayidle swaylock grim wtype dbus-daemon; do
  command -v "$tool" >/dev/null || { e2e_fail "$tool is installed"; e2e_finish; exit; }
done
wl_runtime
e2e_check "a stand-in logind on a private system bus" e2e_stand_in_logind
FIRST=1280x800+0+0 SECOND=1024x768+1280+0

e2e_check "sway starts" sway_start_headless "output HEADLESS-1 resolution 1280x800 position 0 0 background #405060 solid_color
output HEADLESS-2 resolution 1024x768 position 1280 0 background #405060 solid_color"
swaymsg create_output >/dev/null
e2e_check "with two outputs" vorl_wait_until 5 sway_outputs_are 2
stop_all() {
  local pid
  for pid in ${IDLE_PID:-} ${KEYBOARD_PID:-} $(own_lockers); do kill "$pid" 2>/dev/null; done
  sway_stop
}
trap 'stop_all; e2e_cleanup' EXIT

# swayidle as the person set it up: a notice after 3 s without input, and its end at the next
# input; the lock after 8 s; the lock hook for logind's request.
LOCKER="swaylock -c 203040"
NOTICE=$E2E_TMP/idle RESUMED=$E2E_TMP/resumed
swayidle timeout 3 "touch $NOTICE" resume "touch $RESUMED" timeout 8 "$LOCKER" lock "$LOCKER" \
  >"$E2E_TMP/swayidle.log" 2>&1 &
IDLE_PID=$!

shot() { SHOT=$E2E_TMP/sway.png; grim "$SHOT" 2>/dev/null; }
# An output shows one colour, and that colour is the lock's.
lock_colour_on() {
  local x y
  x=${1#*+}
  y=${x#*+}
  x=${x%%+*}
  [ "$(e2e_colours "$SHOT" "$1")" = 1 ] && [ "$(e2e_pixel "$SHOT" $((x + 5)) $((y + 5)))" = "32 48 64" ]
}
locked_on_both() { shot && lock_colour_on "$FIRST" && lock_colour_on "$SECOND"; }
# Keys reach swaylock: a typed key brings up its indicator on the outputs.
locker_takes_keys() {
  wtype a 2>/dev/null
  vorl_wait_until 3 sh -c "grim '$E2E_TMP/keyed.png' 2>/dev/null &&
    [ \"\$(/usr/bin/convert '$E2E_TMP/keyed.png' -crop $FIRST +repage -format %k info:)\" -gt 1 ]"
}
# This sway's lockers: other tests run theirs at the same time.
own_lockers() { e2e_own_processes swaylock "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR"; }
locker_running() { [ -n "$(own_lockers)" ]; }
locker_gone() { ! locker_running; }
end_locker() {
  local pid
  for pid in $(own_lockers); do kill "$pid" 2>/dev/null; done
  vorl_wait_until 5 locker_gone || e2e_fail "swaylock ends"
}
clock_shows() { shot && read -r w h _ <<<"$(wl_output_box "$SHOT" "$FIRST")" && [ "$w" = 157 ] && [ "$h" = 157 ]; }
start_saver() {
  e2e_new_settings
  e2e_write_settings 1 ""
  SETTINGS=$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")
  rm -f "$NOTICE" "$RESUMED"
  e2e_start_vorl /s
  START=$SECONDS
  e2e_check "$1: the clock shows" vorl_wait_until 5 clock_shows
}
ended_quietly() {
  e2e_expect_exit "$1: the saver gives way and ends quietly" 0 "$2"
  e2e_equal "$1: its settings are untouched" "$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")" "$SETTINGS"
}

# A keyboard for the seat (sway's headless backend has none): wtype's, kept while it waits.
wtype -s 3600000 2>/dev/null &
KEYBOARD_PID=$!
# Input resets swayidle's clock: the run starts with a key typed to no one.
wtype -k Shift_L 2>/dev/null
what="swayidle's timeout"
start_saver "$what"
e2e_check "$what: the idle notice comes while the saver runs" vorl_wait_until 6 test -e "$NOTICE"
e2e_check "$what: the saver still runs then" kill -0 "$VORL_PID"
e2e_check "$what: swaylock comes at its time during the run" vorl_wait_until 10 locker_running
e2e_check "$what: not before it" test $((SECONDS - START)) -ge 7
e2e_check "$what: swaylock shows on both outputs" vorl_wait_until 5 locked_on_both
ended_quietly "$what" 5
e2e_check "$what: the keys go to swaylock" locker_takes_keys
e2e_check "$what: the person's input is seen as the end of the idle time" vorl_wait_until 5 test -e "$RESUMED"
end_locker

what="swayidle's lock hook on logind's request"
wtype -k Shift_L 2>/dev/null
start_saver "$what"
e2e_check "$what: the saver runs on before the request" e2e_holds 1 kill -0 "$VORL_PID"
e2e_logind_lock
ended_quietly "$what" 5
e2e_check "$what: swaylock comes" vorl_wait_until 5 locker_running
e2e_check "$what: swaylock shows on both outputs" vorl_wait_until 5 locked_on_both
e2e_check "$what: the keys go to swaylock" locker_takes_keys
end_locker

e2e_finish
