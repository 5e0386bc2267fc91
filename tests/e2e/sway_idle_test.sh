#!/usr/bin/env bash
# The watcher's idle source under sway 1.7 (headless, software rendering), which reports idle
# time through KDE's org_kde_kwin_idle only: idle after the wait and not before, resumed on the
# virtual pointer's movement, a fresh wait after each, held off by another client's idle
# inhibitor, and gone with the compositor.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/wayland_lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/idle_probe_lib.sh"
command -v sway >/dev/null || { e2e_fail "sway is installed"; e2e_finish; exit; }
wl_runtime

trap 'fed_stop_all; sway_stop; e2e_cleanup' EXIT

# The person's input: the pointer moved a little, one way then back.
NUDGE=5
nudge() {
  sway_pointer by $NUDGE $NUDGE
  NUDGE=$((-NUDGE))
}

e2e_check "sway starts" sway_start_headless
e2e_check "a pointer device joins the seat" sway_hold_pointer
sway_pointer to 640 400

e2e_equal "the watcher takes sway's org_kde_kwin_idle" \
  "$("$VORL_HELPER_DIR/vorl_idle_probe" wayland 60 </dev/null | head -1)" "source org_kde_kwin_idle"
e2e_equal "sway 1.7 has no ext_idle_notifier_v1, and the source says so" \
  "$("$VORL_HELPER_DIR/vorl_idle_probe" ext-idle-notify 60 </dev/null)" \
  "missing: the Wayland compositor offers no ext_idle_notifier_v1"

idle_notice_checks sway kde-idle nudge

sway_stop
e2e_check "the source is gone with the compositor" vorl_wait_until 5 probe_has gone 1
probe_stop

e2e_finish
