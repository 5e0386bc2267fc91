#!/usr/bin/env bash
# kwin's own idle lock, set to lock the screen after a minute without input, does not take the
# screen from under the saver: its surfaces hold an idle inhibitor. The saver runs on past the
# minute, the clock drifting, the lock never engaged, and a key still ends the run. The control,
# the same desktop beside it with a terminal and no saver, locks within the same time.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/desktops/desktop_lib.sh"
command -v kwin_wayland >/dev/null || { e2e_fail "kwin_wayland is installed"; e2e_finish; exit; }
# kwin locks a minute after the last input; both desktops are watched for longer.
IDLE_WATCH=80

# The control runs at the same time, in a desktop of its own; its status tells whether it locked.
(
  trap desk_stop EXIT
  desk_start_kwin 1 locking && desk_terminal control && vorl_wait_until "$IDLE_WATCH" desk_kwin_locked
) &
CONTROL_PID=$!

e2e_check "kwin starts with its lock screen" desk_start_kwin 1 locking
e2e_check "its fake input and screenshots drive it" desk_driver
e2e_check "a terminal opens" desk_terminal terminal
desk to $REST_X $REST_Y
desk_start_saver 1
e2e_check "the clock on a black screen" vorl_wait_until 10 desk_covered_with_clock
first=$BOX
# The pointer rests, so that the saver is the one thing left on the screen that moves.
saver_on_unlocked_screen() { kill -0 "$VORL_PID" 2>/dev/null && ! desk_kwin_locked; }
e2e_check "past kwin's idle time the saver runs on and the screen is not locked" \
  e2e_holds "$IDLE_WATCH" saver_on_unlocked_screen
e2e_check "the clock still drifts on a black screen" vorl_wait_until 5 desk_clock_moved "$first"
desk key a
e2e_expect_exit "a typed key ends the run" 0 5
wait "$CONTROL_PID"
e2e_equal "without the saver kwin locks the screen within the same time" "$?" 0

e2e_finish
