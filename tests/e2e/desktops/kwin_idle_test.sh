#!/usr/bin/env bash
# kwin's own idle time and lock over a saver run: nothing of the saver's holds them off. With its
# lock set to a minute without input and the saver started at once, an idle client (swayidle, as
# the desktop's power manager would be) is told of the idle time while the saver runs, kwin's lock
# engages at its time during the run and the saver gives way to it, ending quietly with its
# settings untouched; the next key counts as the person's return. The control, the same desktop
# beside it with a terminal and no saver, locks within the same time.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/desktops/desktop_lib.sh"
for tool in kwin_wayland swayidle; do
  command -v "$tool" >/dev/null || { e2e_fail "$tool is installed"; e2e_finish; exit; }
done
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
NOTICE=$DESK_HOME/idle RESUMED=$DESK_HOME/resumed
desk_run swayidle swayidle timeout 20 "touch $NOTICE" resume "touch $RESUMED"
desk to $REST_X $REST_Y
desk_start_saver 1
START=$SECONDS
SETTINGS=$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")
e2e_check "the clock on a black screen" vorl_wait_until 10 desk_covered_with_clock
# The pointer rests: nobody touches anything from here on.
saver_runs() { kill -0 "$VORL_PID" 2>/dev/null; }
e2e_check "the idle notice comes while the saver runs" vorl_wait_until 30 test -e "$NOTICE"
e2e_check "at its time" test $((SECONDS - START)) -ge 15
e2e_check "the saver still runs then" saver_runs
e2e_check "kwin locks the screen at its time during the run" vorl_wait_until "$IDLE_WATCH" desk_kwin_locked
e2e_check "after its minute" test $((SECONDS - START)) -ge 50
e2e_expect_exit "the saver gives way to the lock and ends quietly" 0 5
e2e_equal "its settings are untouched" "$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")" "$SETTINGS"
e2e_check "the screen stays locked" desk_kwin_locked
desk key a
e2e_check "the next key is the person's return" vorl_wait_until 5 test -e "$RESUMED"
wait "$CONTROL_PID"
e2e_equal "without the saver kwin locks the screen within the same time" "$?" 0

e2e_finish
