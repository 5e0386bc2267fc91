# Shared helpers of the end-to-end tests on Wayland compositors, sourced after lib.sh: a private
# runtime folder, compositors that refuse to run as root run as an ordinary user, pixels of
# outputs in screenshots.

# A runtime folder of the test's own, owned by the user the compositor runs as. Sets
# WL_RUN_AS (the command prefix that runs as that user; empty when the test is not root).
wl_runtime() {
  export XDG_RUNTIME_DIR=$E2E_TMP/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  mkdir -p "$E2E_TMP/home"
  WL_RUN_AS=()
  if [ "$(id -u)" -eq 0 ]; then
    # sway will not run as root: it drops root and refuses to start when it could take it back.
    chown nobody:nogroup "$XDG_RUNTIME_DIR" "$E2E_TMP/home"
    chmod a+x "$E2E_TMP"
    WL_RUN_AS=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  unset DISPLAY
}

# wl_output_box SHOT WxH+X+Y: the bounding box of what is not black in that part of the
# screenshot, as "W H X Y" relative to it, or "none".
wl_output_box() {
  /usr/bin/convert "$1" -crop "$2" +repage "$E2E_TMP/output.png" && e2e_content_box "$E2E_TMP/output.png"
}


# Waits for the compositor's socket in the runtime folder (wayland-0, wayland-1, ...: a wlroots
# compositor picks the first free name itself) and exports WAYLAND_DISPLAY.
wl_wait_socket() { vorl_wait_until 10 wl_socket_found; }
wl_socket_found() {
  local socket
  for socket in "$XDG_RUNTIME_DIR"/wayland-*; do
    [ -S "$socket" ] || continue
    export WAYLAND_DISPLAY=${socket##*/}
    return 0
  done
  return 1
}

# sway headless with software rendering and no input device but the virtual pointer that
# sway_hold_pointer adds, its configuration the text given (one output of 1280 x 800 without);
# SWAY_PID, and SWAYSOCK once its IPC answers. sway_stop ends both.
sway_start_headless() {
  printf '%s\n' "${1:-output HEADLESS-1 resolution 1280x800 background #405060 solid_color}" >"$E2E_TMP/sway.conf"
  chmod a+r "$E2E_TMP/sway.conf"
  "${WL_RUN_AS[@]}" env HOME="$E2E_TMP/home" SHELL=/bin/sh WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman sway -c "$E2E_TMP/sway.conf" >"$E2E_TMP/sway.log" 2>&1 &
  SWAY_PID=$!
  wl_wait_socket && vorl_wait_until 5 sway_ipc
}
sway_ipc() {
  SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -1)
  export SWAYSOCK
  [ -n "$SWAYSOCK" ] && swaymsg -t get_version >/dev/null 2>&1
}
# Whether sway has that many headless outputs.
sway_outputs_are() { [ "$(swaymsg -t get_outputs | grep -c '"name": "HEADLESS')" = "$1" ]; }
sway_stop() {
  [ -n "${POINTER_PID:-}" ] && { eval "exec ${POINTER[1]}>&-"; wait "$POINTER_PID" 2>/dev/null; }
  POINTER_PID=
  [ -n "${SWAY_PID:-}" ] || return 0
  kill "$SWAY_PID" 2>/dev/null
  wait "$SWAY_PID" 2>/dev/null
  SWAY_PID=
}
# A pointer device for the seat over a desktop of W x H (1280 x 800 without), driven by
# sway_pointer "to X Y", "by DX DY" or "click".
sway_hold_pointer() {
  local width=${1:-1280} height=${2:-800}
  coproc POINTER { "$VORL_HELPER_DIR/vorl_virtual_pointer" "$width" "$height"; }
  local answer
  read -r -t 5 answer <&"${POINTER[0]}" && [ "$answer" = ready ]
}
sway_pointer() {
  local answer
  echo "$*" >&"${POINTER[1]}"
  read -r -t 5 answer <&"${POINTER[0]}" && [ "$answer" = ok ]
}
