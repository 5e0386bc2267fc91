#!/usr/bin/env bash
# The watcher's idle source under kwin 5.27 (virtual backend), which offers both ext-idle-notify
# and KDE's older org_kde_kwin_idle: the watcher takes the first; each must give idle after the
# wait and not before, resumed on the fake pointer's movement, a fresh wait after each, held off by
# another client's idle inhibitor, and both end with the compositor.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/desktops/desktop_lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/idle_probe_lib.sh"
command -v kwin_wayland >/dev/null || { e2e_fail "kwin_wayland is installed"; e2e_finish; exit; }
trap 'fed_stop_all; desk_stop; e2e_cleanup' EXIT

# The person's input: the pointer moved a little, one way then back.
NUDGE=5
nudge() {
  desk by $NUDGE $NUDGE
  NUDGE=$((-NUDGE))
}

# kwin times idle with the toolkit's coarse timers, which fire up to 5 % early (3 s: up to 150 ms;
# seen: 35 to 150 ms), on a grid of whole half seconds.
IDLE_EARLY_MS=$((IDLE_WAIT * 1000 / 20))

e2e_check "kwin starts" desk_start_kwin 1
e2e_check "its fake input drives it" desk_driver
desk to $REST_X $REST_Y

e2e_equal "the watcher takes kwin's ext_idle_notifier_v1" \
  "$("$VORL_HELPER_DIR/vorl_idle_probe" wayland 60 </dev/null | head -1)" "source ext_idle_notifier_v1"

idle_notice_checks "kwin, ext-idle-notify" ext-idle-notify nudge
probe_stop
idle_notice_checks "kwin, org_kde_kwin_idle" kde-idle nudge

desk_stop
e2e_check "the source is gone with the compositor" vorl_wait_until 5 probe_has gone 1
probe_stop

e2e_finish
