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

start_sway() {
  printf 'output HEADLESS-1 resolution 1280x800 background #405060 solid_color\n' >"$E2E_TMP/sway.conf"
  chmod a+r "$E2E_TMP/sway.conf"
  "${WL_RUN_AS[@]}" env HOME="$E2E_TMP/home" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$E2E_TMP/sway.conf" >"$E2E_TMP/sway.log" 2>&1 &
  SWAY_PID=$!
  wl_wait_socket
}
stop_sway() {
  [ -n "${POINTER_PID:-}" ] && { eval "exec ${POINTER[1]}>&-"; wait "$POINTER_PID" 2>/dev/null; }
  POINTER_PID=
  kill "$SWAY_PID" 2>/dev/null
  wait "$SWAY_PID" 2>/dev/null
}
trap 'fed_stop_all; stop_sway; e2e_cleanup' EXIT

hold_pointer() {
  coproc POINTER { "$VORL_HELPER_DIR/vorl_virtual_pointer" 1280 800; }
  local answer
  read -r -t 5 answer <&"${POINTER[0]}" && [ "$answer" = ready ]
}
# The person's input: the pointer moved a little, one way then back.
NUDGE=5
nudge() {
  local answer
  echo "by $NUDGE $NUDGE" >&"${POINTER[1]}"
  NUDGE=$((-NUDGE))
  read -r -t 5 answer <&"${POINTER[0]}" && [ "$answer" = ok ]
}

e2e_check "sway starts" start_sway
e2e_check "a pointer device joins the seat" hold_pointer
echo "to 640 400" >&"${POINTER[1]}" && read -r -t 5 _ <&"${POINTER[0]}"

e2e_equal "the watcher takes sway's org_kde_kwin_idle" \
  "$("$VORL_HELPER_DIR/vorl_idle_probe" wayland 60 </dev/null | head -1)" "source org_kde_kwin_idle"
e2e_equal "sway 1.7 has no ext_idle_notifier_v1, and the source says so" \
  "$("$VORL_HELPER_DIR/vorl_idle_probe" ext-idle-notify 60 </dev/null)" \
  "missing: the Wayland compositor offers no ext_idle_notifier_v1"

idle_notice_checks sway kde-idle nudge

stop_sway
e2e_check "the source is gone with the compositor" vorl_wait_until 5 probe_has gone 1
probe_stop

e2e_finish
