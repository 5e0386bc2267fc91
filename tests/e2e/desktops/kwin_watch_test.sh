#!/usr/bin/env bash
# `vorl --watch 5` under kwin 5.27 (virtual backend) with a stand-in logind, as a Plasma session
# runs it: the saver comes 5 s after the last input and not before, the fake pointer's movement
# ends it and it comes again 5 s after; a window holding an idle inhibitor holds it off and its
# end lets it come; a locked session holds it off; a second watcher refuses; kwin's own lock, a
# minute after the last input, ends the saver and holds the watcher off (kwin's lock screen sets
# logind's LockedHint, here the stand-in's); the watcher ends with kwin. The watcher takes kwin's
# ext-idle-notify.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/desktops/desktop_lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/watch_desktop_lib.sh"
command -v kwin_wayland >/dev/null || { e2e_fail "kwin_wayland is installed"; e2e_finish; exit; }
trap 'watch_stop; fed_stop_all; desk_stop; e2e_cleanup' EXIT

# kwin times idle with the toolkit's coarse timers, which fire up to 5 % early.
WATCH_EARLY_MS=$((WATCH_WAIT_MS / 20))
NUDGE=30
watch_input() {
  desk by $NUDGE $NUDGE
  NUDGE=$((-NUDGE))
}
watch_on_screen() { desk_covered_with_clock; }
watch_hold_start() { inhibitor_start; }
watch_hold_stop() { inhibitor_stop; }

e2e_check "a stand-in logind on a private system bus" e2e_stand_in_logind
e2e_check "kwin starts with its lock screen" desk_start_kwin 1 locking
e2e_check "its fake input drives it" desk_driver
desk to $REST_X $REST_Y
e2e_new_settings
e2e_write_settings 1 ""

watch_checks kwin
# No input from here on.
watch_nudge
e2e_check "kwin: the saver comes before kwin's lock" vorl_wait_until 10 watch_saver_runs
e2e_check "kwin: kwin locks the screen a minute after the last input" vorl_wait_until 75 desk_kwin_locked
e2e_check "kwin: the saver gives way to the lock" vorl_wait_until 5 watch_saver_gone
watch_held $((WATCH_WAIT * 2 + 2)) "kwin: no saver while kwin's lock holds the screen"
watch_ends_with kwin desk_stop

e2e_finish
