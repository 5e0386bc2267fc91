#!/usr/bin/env bash
# `vorl --watch 5` under GNOME's mutter 43 (headless) with a stand-in gnome-session and a stand-in
# logind, as a GNOME session runs it: the saver comes 5 s after the last input and not before,
# the remote desktop's pointer movement ends it and it comes again 5 s after; a player's inhibit
# of idle through gnome-session holds it off and its end lets it come; a locked session holds it
# off; a second watcher refuses; the watcher ends with mutter. The watcher takes mutter's
# IdleMonitor. gnome-session does not run headless without a whole GNOME session, so a stand-in
# holds the inhibitors as gnome-session publishes them (helpers/stand_in_session_manager.py).
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/desktops/desktop_lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/watch_desktop_lib.sh"
command -v mutter >/dev/null || { e2e_fail "mutter is installed"; e2e_finish; exit; }
STAND_IN=$VORL_SOURCE_DIR/tests/e2e/helpers/stand_in_session_manager.py
trap 'watch_stop; fed_stop_all; desk_stop; e2e_cleanup' EXIT

NUDGE=30
watch_input() {
  desk by $NUDGE $NUDGE
  NUDGE=$((-NUDGE))
}
watch_on_screen() { desk_covered_with_clock; }
# A player inhibiting idle (gnome-session's flag 8), as a film plays.
watch_hold_start() { fed_start holder held /usr/bin/python3 "$STAND_IN" hold 8; }
watch_hold_stop() { fed_stop holder; }

e2e_check "a stand-in logind on a private system bus" e2e_stand_in_logind
e2e_check "mutter starts" desk_start_mutter 1
MUTTER_PID=${DESK_PIDS[-1]}
e2e_check "its remote desktop drives it" desk_driver
desk_run session-manager /usr/bin/python3 "$STAND_IN"
e2e_check "a stand-in gnome-session joins the bus" vorl_wait_until 5 grep -q '^ready' "$DESK_HOME/session-manager.log"
desk to $REST_X $REST_Y
e2e_new_settings
e2e_write_settings 1 ""

watch_checks mutter
# mutter keeps running for a while after SIGTERM while the remote desktop session is open.
watch_ends_with mutter kill -KILL "$MUTTER_PID"

e2e_finish
