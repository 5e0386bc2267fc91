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
