#!/usr/bin/env bash
# The watcher's idle source under GNOME's mutter 43 (headless), which offers no idle notices on
# Wayland but its IdleMonitor on the session bus: idle the wait after the last input and not
# before, resumed on the remote desktop's pointer movement, and held off while gnome-session says
# idle is inhibited. gnome-session does not run headless without a whole GNOME session, so a
# stand-in for it holds the inhibitors (helpers/stand_in_session_manager.py): once as
# gnome-session publishes them, which mutter follows itself, and once answering only
# IsInhibited, so that the source's own check is what holds idle off.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/desktops/desktop_lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/idle_probe_lib.sh"
command -v mutter >/dev/null || { e2e_fail "mutter is installed"; e2e_finish; exit; }
STAND_IN=$VORL_SOURCE_DIR/tests/e2e/helpers/stand_in_session_manager.py
MANAGER_PID=
trap 'fed_stop_all; manager_stop; desk_stop; e2e_cleanup' EXIT

# manager_start [asked-only|unsignalled]: the stand-in gnome-session on the desktop's session bus.
manager_start() {
  /usr/bin/python3 "$STAND_IN" "$@" >"$E2E_TMP/manager.log" 2>&1 &
  MANAGER_PID=$!
  vorl_wait_until 5 grep -q '^ready' "$E2E_TMP/manager.log"
}
manager_stop() {
  [ -n "$MANAGER_PID" ] || return 0
  kill "$MANAGER_PID" 2>/dev/null
  wait "$MANAGER_PID" 2>/dev/null
  MANAGER_PID=
}
# holder_start FLAGS: a program inhibiting those actions (8 idle, 4 suspend), as a player does.
holder_start() { fed_start holder held /usr/bin/python3 "$STAND_IN" hold "$1"; }
holder_stop() { fed_stop holder; }
NUDGE=5
nudge() {
  desk by $NUDGE $NUDGE
  NUDGE=$((-NUDGE))
}
no_idle() { ! probe_has idle "$1"; }
WAIT_MS=$((IDLE_WAIT * 1000))

e2e_check "mutter starts" desk_start_mutter 1
MUTTER_PID=${DESK_PIDS[-1]}
e2e_check "its remote desktop drives it" desk_driver
desk to $REST_X $REST_Y

e2e_equal "the watcher takes mutter's IdleMonitor" \
  "$("$VORL_HELPER_DIR/vorl_idle_probe" wayland 60 </dev/null | head -1)" "source mutter"
e2e_equal "mutter offers no idle notices on Wayland" "$("$VORL_HELPER_DIR/vorl_idle_probe" idle-notices 60 </dev/null)" \
  "missing: the Wayland compositor reports no idle time (it offers neither ext_idle_notifier_v1 nor org_kde_kwin_idle)"
e2e_equal "without the session bus, the watcher names both that are missing" \
  "$(DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_TMP/no-bus "$VORL_HELPER_DIR/vorl_idle_probe" wayland 60 </dev/null)" \
  "missing: the Wayland compositor reports no idle time (it offers neither ext_idle_notifier_v1 nor org_kde_kwin_idle), and there is no session bus"

# Without gnome-session nothing inhibits idle. mutter counts the wait from the last input.
before=$(now_ms) && nudge && after=$(now_ms)
e2e_check "the probe arms mutter's monitor" probe_start mutter "$IDLE_WAIT"
e2e_check "idle is reported" vorl_wait_until $((IDLE_WAIT + 3)) probe_has idle 1
e2e_within "idle comes the wait after the last input, within a second" "$(probe_time idle 1)" \
  $((before + WAIT_MS)) $((after + WAIT_MS + 1000))
before=$(now_ms) && nudge && after=$(now_ms)
e2e_check "input after idle is reported as resumed" vorl_wait_until 3 probe_has resumed 1
e2e_within "resumed comes with the input" "$(probe_time resumed 1)" "$before" $((after + 1000))
probe_arm "$IDLE_WAIT"
e2e_check "a fresh wait after a resume idles again" vorl_wait_until $((IDLE_WAIT + 3)) probe_has idle 2
e2e_within "again the wait after the input" "$(probe_time idle 2)" $((before + WAIT_MS)) $((ARMED + WAIT_MS + 1000))

nudge
probe_arm "$IDLE_WAIT"
sleep 1.5
before=$(now_ms) && nudge && after=$(now_ms)
e2e_check "idle comes after input in the wait" vorl_wait_until $((IDLE_WAIT + 3)) probe_has idle 3
e2e_within "the wait after the last input" "$(probe_time idle 3)" $((before + WAIT_MS)) $((after + WAIT_MS + 1000))
e2e_equal "input in the wait is no resume" "$(probe_count resumed)" 2
# The person has been away for longer than a wait armed now: it idles at once.
sleep 1
probe_arm "$IDLE_WAIT"
e2e_check "a wait armed after a longer absence idles" vorl_wait_until 3 probe_has idle 4
e2e_within "at once" "$(probe_time idle 4)" "$ARMED" $((ARMED + 1000))

# gnome-session's inhibitors as it publishes them: mutter itself holds its watch while idle is
# inhibited, and counts the wait again from the inhibitor's end.
e2e_check "a stand-in gnome-session joins the bus" manager_start
nudge
e2e_check "a player inhibits idle" holder_start 8
probe_arm "$IDLE_WAIT"
e2e_check "no idle while idle is inhibited" e2e_holds $((IDLE_WAIT * 2)) no_idle 5
before=$(now_ms) && holder_stop && after=$(now_ms)
e2e_check "idle comes once the inhibitor is gone" vorl_wait_until $((IDLE_WAIT + 3)) probe_has idle 5
e2e_within "at most the wait after its end" "$(probe_time idle 5)" "$before" $((after + WAIT_MS + 1000))
echo "mutter: idle came $(($(probe_time idle 5) - before)) ms after the inhibitor's end"
before=$(now_ms) && nudge && after=$(now_ms)
e2e_check "a program inhibits suspend only" holder_start 4
probe_arm "$IDLE_WAIT"
e2e_check "which does not hold idle off" vorl_wait_until $((IDLE_WAIT + 3)) probe_has idle 6
e2e_within "idle the wait after the input" "$(probe_time idle 6)" $((before + WAIT_MS)) $((after + WAIT_MS + 1000))
holder_stop
manager_stop

# A gnome-session whose inhibitors mutter does not follow: mutter's watch fires, and the source
# holds idle until IsInhibited says no more.
e2e_check "a stand-in gnome-session that only answers IsInhibited" manager_start asked-only
nudge
e2e_check "a player inhibits idle" holder_start 8
probe_arm "$IDLE_WAIT"
e2e_check "the source reports no idle while idle is inhibited" e2e_holds $((IDLE_WAIT * 2)) no_idle 7
before=$(now_ms) && holder_stop && after=$(now_ms)
e2e_check "idle comes once the inhibitor is gone" vorl_wait_until 3 probe_has idle 7
e2e_within "at once, since the wait is long over" "$(probe_time idle 7)" "$before" $((after + 1000))
echo "mutter: the source let idle go $(($(probe_time idle 7) - before)) ms after the inhibitor's end"
# Input while idle is held starts the wait again: the inhibitor's end brings no idle before it.
nudge
e2e_check "a player inhibits idle again" holder_start 8
probe_arm "$IDLE_WAIT"
sleep $((IDLE_WAIT + 1))
resumed=$(probe_count resumed)
before=$(now_ms) && nudge && after=$(now_ms)
sleep 0.5
holder_stop
e2e_check "idle comes after the input" vorl_wait_until $((IDLE_WAIT + 3)) probe_has idle 8
e2e_within "the wait after the input, not at the inhibitor's end" "$(probe_time idle 8)" \
  $((before + WAIT_MS)) $((after + WAIT_MS + 1000))
e2e_equal "input while idle is held is no resume" "$(probe_count resumed)" "$resumed"

manager_stop

# Nor any signal of its inhibitors: the source asks again once a second.
e2e_check "a stand-in gnome-session that neither publishes nor signals its inhibitors" manager_start unsignalled
nudge
e2e_check "a player inhibits idle once more" holder_start 8
probe_arm "$IDLE_WAIT"
e2e_check "the source reports no idle while idle is inhibited" e2e_holds $((IDLE_WAIT + 2)) no_idle 9
before=$(now_ms) && holder_stop && after=$(now_ms)
e2e_check "idle comes once the inhibitor is gone" vorl_wait_until 3 probe_has idle 9
e2e_within "by the next check after its end" "$(probe_time idle 9)" "$before" $((after + 1500))
echo "mutter: unsignalled, the source let idle go $(($(probe_time idle 9) - before)) ms after the inhibitor's end"

# mutter keeps running for a while after SIGTERM while the remote desktop session is open.
kill -KILL "$MUTTER_PID"
e2e_check "the source is gone with mutter" vorl_wait_until 5 probe_has gone 1
probe_stop

e2e_finish
