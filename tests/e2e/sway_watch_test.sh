#!/usr/bin/env bash
# `vorl --watch 5` under sway 1.7 (headless, software rendering) with a session bus and a stand-in
# logind, as a person's session runs it: the saver comes 5 s after the last input and not
# before, the virtual pointer's movement ends it and it comes again 5 s after; a window holding
# an idle inhibitor holds it off and its end lets it come, and so does a program's Inhibit over
# org.freedesktop.ScreenSaver (the watcher's own, sway providing none); a locked session holds it
# off; a second watcher refuses; the watcher ends with sway.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/wayland_lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/watch_desktop_lib.sh"
for tool in sway grim dbus-daemon; do
  command -v "$tool" >/dev/null || { e2e_fail "$tool is installed"; e2e_finish; exit; }
done
wl_runtime
export HOME=$E2E_TMP/home
e2e_new_settings
e2e_write_settings 1 ""

export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --nofork --nopidfile >/dev/null 2>&1 &
E2E_SERVICE_PIDS+=($!)
vorl_wait_until 5 test -S "$XDG_RUNTIME_DIR/bus" || { e2e_fail "the session bus starts"; e2e_finish; exit; }
e2e_check "a stand-in logind on a private system bus" e2e_stand_in_logind

trap 'watch_stop; fed_stop_all; sway_stop; e2e_cleanup' EXIT

NUDGE=30
watch_input() {
  sway_pointer by $NUDGE $NUDGE
  NUDGE=$((-NUDGE))
}
# The clock's face on black, and nothing else.
watch_on_screen() {
  local box w h
  grim -c "$E2E_TMP/shot.png" 2>/dev/null || return 1
  box=$(e2e_content_box "$E2E_TMP/shot.png")
  read -r w h _ <<<"$box"
  [ "$w" = 157 ] && [ "$h" = 157 ]
}
watch_hold_start() { inhibitor_start; }
watch_hold_stop() { inhibitor_stop; }

e2e_check "sway starts" sway_start_headless
e2e_check "a pointer device joins the seat" sway_hold_pointer
sway_pointer to 640 400

watch_checks sway
# A program holding idle off through org.freedesktop.ScreenSaver: the saver comes at most the wait
# after its UnInhibit (the watcher asks sway for a fresh wait then).
/usr/bin/python3 "$VORL_SOURCE_DIR/tests/e2e/helpers/inhibit_client.py" 12 >"$E2E_TMP/inhibit.log" 2>&1 &
INHIBITOR=$!
e2e_check "sway: a program inhibits over D-Bus" vorl_wait_until 5 grep -q inhibited "$E2E_TMP/inhibit.log"
watch_held 10 "sway: no saver while it holds its Inhibit"
before=$(now_ms)
vorl_wait_until 5 grep -q released "$E2E_TMP/inhibit.log"
watch_comes "sway: its UnInhibit lets the saver come" "$before" "$(now_ms)" "$before"
kill "$INHIBITOR"
wait "$INHIBITOR" 2>/dev/null
watch_end_saver "sway: input ends it after the Inhibit"
watch_ends_with sway sway_stop

e2e_finish
