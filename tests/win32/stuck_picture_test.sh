#!/usr/bin/env bash
# vorl.scr under Wine with a custom picture whose read never answers (a share that stopped
# answering): the screen is covered and takes keys all the while, and once the load's deadline
# has passed the clock of the defaults shows in the box's place, the settings left byte for byte. The share is a FUSE file system
# of the test's own (tests/e2e/helpers/stuck_file.cpp, built here for the host), reached through
# Wine's drive Z:.
source "$(dirname "$0")/lib.sh"

HELPER="$W32_TMP/stuck_file"
SHARE_PID=
# share_up: mounts a share of its own on MOUNT for one run: a share whose reader was ended may
# not serve another.
share_up() {
  MOUNT=$(mktemp -d "$W32_TMP/share.XXXXXX")
  "$HELPER" "$MOUNT" 2>"$W32_TMP/fuse.log" &
  SHARE_PID=$!
  vorl_wait_until 5 test -f "$MOUNT/stuck.bmp"
}
share_down() {
  [ -n "$SHARE_PID" ] && kill -KILL "$SHARE_PID" 2>/dev/null
  [ -n "${MOUNT:-}" ] && { fusermount3 -u -z "$MOUNT" 2>/dev/null || umount -l "$MOUNT" 2>/dev/null; }
  SHARE_PID=
}
trap 'vorl_stop_program; share_down; w32_cleanup' EXIT

pkg-config --exists fuse3 || { echo "no FUSE library to build the share's server with"; exit 77; }
# shellcheck disable=SC2046
g++ -O1 -o "$HELPER" "$VORL_SOURCE_DIR/tests/e2e/helpers/stuck_file.cpp" $(pkg-config --cflags --libs fuse3) ||
  { echo "FAILED: the share's server builds"; exit 1; }
if ! share_up; then
  echo "no FUSE file system can be mounted here: $(cat "$W32_TMP/fuse.log")"
  exit 77
fi

start_stuck() {
  w32_settings "$W32_SETTINGS_FILE" 4 "Z:${MOUNT//\//\\}\\stuck.bmp"
  xdotool mousemove 1200 700
  w32_start_vorl /s
  w32_wait_window '^Vorl$' >/dev/null
}
# The clock face's circle is the only thing lit.
shows_clock() { [ "$(w32_lit_size)" = "155 155" ]; }
all_black() { [ "$(w32_lit_box)" = none ]; }
# Whether the command succeeds each time it is asked for SECONDS.
holds() {
  local deadline=$(($(date +%s%N) + $1 * 1000000000))
  shift
  while [ "$(date +%s%N)" -lt "$deadline" ]; do "$@" || return 1; sleep 0.1; done
}

start_stuck && w32_ok "the window shows while the picture's read hangs" ||
  w32_fail "the window shows while the picture's read hangs"
holds 2 all_black && w32_ok "the screen stays black while the read hangs" ||
  w32_fail "the screen stays black while the read hangs"
w32_repeat_until_exit 10 xdotool key a
w32_equal "a typed key ends the run while the read hangs" "$VORL_STATUS" 0

share_down
share_up || w32_fail "a second share is mounted"
start_stuck
holds 2 all_black || w32_fail "the screen stays black while the second read hangs"
vorl_wait_until 15 shows_clock && w32_ok "after the load's deadline the clock shows" ||
  w32_fail "after the load's deadline the clock shows (the lit part is $(w32_lit_box))"
w32_settings "$W32_TMP/chosen" 4 "Z:${MOUNT//\//\\}\\stuck.bmp"
cmp -s "$W32_TMP/chosen" "$W32_SETTINGS_FILE" && w32_ok "the settings are left byte for byte" ||
  w32_fail "the settings are left byte for byte: $(od -c "$W32_SETTINGS_FILE" | head -8)"
w32_repeat_until_exit 10 xdotool key a
w32_equal "a typed key ends the run" "$VORL_STATUS" 0
w32_finish
