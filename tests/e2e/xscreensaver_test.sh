#!/usr/bin/env bash
# xscreensaver's preview. Its settings program runs the saver's preview as the command of the
# saver's description file followed by "--window-id 0x<id>", with XSCREENSAVER_WINDOW naming the
# same window: the saver draws into that window, the display drifting in it. First the command
# line alone against a window standing in for the preview's; then the settings program itself,
# reading qt/vorl.xml without a warning and showing the clock in its preview.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
e2e_start_xvfb

# The window "X Y W H" shows the clock's face on black, the face whole from top to bottom (across
# it may pass the window's right edge: the motion's range across is the window's height). BOX is
# the face's box in the window.
clock_in() {
  local wx wy ww wh
  read -r wx wy ww wh <<<"$1"
  e2e_shot "$E2E_TMP/screen.png" &&
    /usr/bin/convert "$E2E_TMP/screen.png" -crop "${ww}x${wh}+${wx}+${wy}" +repage "$E2E_TMP/preview.png" || return 1
  BOX=$(e2e_content_box "$E2E_TMP/preview.png")
  read -r _ h _ <<<"$BOX"
  [ "$h" = 157 ]
}
clock_moved_in() { clock_in "$1" && [ "$BOX" != "$2" ]; }

for command in "" "/s "; do
  label="${command:-nothing}"
  e2e_new_settings
  e2e_write_settings 1 ""
  e2e_park_pointer
  e2e_host_window 640 400
  id=$(printf '0x%X' "$HOST_WINDOW")
  # shellcheck disable=SC2086
  XSCREENSAVER_WINDOW=$id e2e_start_vorl $command--window-id "$id"
  e2e_check "after $label: the clock shows in the preview's window" vorl_wait_until 10 clock_in "0 0 640 400"
  e2e_check "after $label: and drifts" vorl_wait_until 5 clock_moved_in "0 0 640 400" "$BOX"
  e2e_equal "after $label: no window of the saver's own" "$(xdotool search --onlyvisible --pid "$VORL_PID" | wc -l)" 0
  kill -TERM "$VORL_PID"
  e2e_expect_exit "after $label: SIGTERM ends the preview" 143 5
  e2e_drop_host_window
done

# A window that is gone leaves the preview nothing to draw into: it ends at once, shows nothing.
e2e_new_settings
e2e_start_vorl --window-id 0x7FFFFF
e2e_expect_exit "a preview of a window that is gone ends at once" 0 5
e2e_equal "and shows nothing" "$(e2e_content_box "$(e2e_shot "$E2E_TMP/gone.png" && echo "$E2E_TMP/gone.png")")" none
e2e_check "the settings file is not touched" test ! -e "$XDG_CONFIG_HOME/VORL.INI"

# The settings program and its daemon, as a user runs them: not as root (they refuse), with
# the saver on the programs: line and its description among the hacks' (a private mount
# namespace lays the description into the system's folder for them alone).
if [ "$(id -u)" -ne 0 ] || ! command -v xscreensaver-settings >/dev/null; then
  e2e_fail "the settings program runs: this part needs root (for the mount namespace) and xscreensaver"
  e2e_finish
  exit
fi
chmod a+rx "$E2E_TMP"
user_tmp=$E2E_TMP/user
mkdir -p "$user_tmp/home" "$user_tmp/bin" "$user_tmp/config" "$user_tmp/settings"
ln -s "$VORL_BIN" "$user_tmp/bin/vorl"
cp /usr/share/xscreensaver/config/*.xml "$user_tmp/config/" 2>/dev/null
cp "$VORL_SOURCE_DIR/qt/vorl.xml" "$user_tmp/config/"
printf 'mode: one\nselected: 0\nprograms: vorl /s \\n\n' >"$user_tmp/home/.xscreensaver"
e2e_settings 1 "" >"$user_tmp/settings/VORL.INI"
chown -R nobody:nogroup "$user_tmp"
unshare -m sh -c "mount --bind '$user_tmp/config' /usr/share/xscreensaver/config &&
  exec setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME='$user_tmp/home' \
    PATH='$user_tmp/bin':\$PATH XDG_CONFIG_HOME='$user_tmp/settings' \
    sh -c 'xscreensaver -no-splash >\"\$HOME/daemon.log\" 2>&1 & exec xscreensaver-settings'" \
  >"$E2E_TMP/settings.log" 2>&1 &
SETTINGS_PID=$!
# The daemon and the preview are the settings program's children; it leaves them running.
stop_settings() {
  local children
  children=$(ps -o pid= --ppid "$SETTINGS_PID" 2>/dev/null)
  kill "$SETTINGS_PID" 2>/dev/null
  # shellcheck disable=SC2086
  [ -n "$children" ] && kill $children 2>/dev/null
  wait "$SETTINGS_PID" 2>/dev/null
}
trap 'stop_settings; e2e_cleanup' EXIT

preview_running() {
  PREVIEW=$(ps -o args= --ppid "$SETTINGS_PID" 2>/dev/null | grep '^vorl ')
  [ -n "$PREVIEW" ]
}
e2e_check "the settings program runs the preview" vorl_wait_until 15 preview_running
e2e_equal "with the window switch after the description's command" "${PREVIEW% 0x*}" "vorl --window-id"
preview_window=$(e2e_geometry "${PREVIEW##* }")
e2e_check "the clock shows in the preview" vorl_wait_until 10 clock_in "$preview_window"
e2e_check "and drifts in it" vorl_wait_until 5 clock_moved_in "$preview_window" "$BOX"
e2e_equal "the settings program warns of nothing in vorl.xml" "$(grep -c 'vorl.xml' "$E2E_TMP/settings.log")" 0

# xscreensaver's own lock over the saver: the daemon runs the saver in its window and locks the
# screen; the person's input does not open the desk. (The daemon shows no unlock dialog to the
# user nobody, whom it will not authenticate: the screen just stays locked.)
daemon_locked() { xscreensaver-command -time 2>/dev/null | grep -q 'locked'; }
saver_in_daemon() { ps -u nobody -o args= | grep -q '^vorl /s'; }
e2e_check "the daemon locks the screen when told" sh -c 'xscreensaver-command -lock >/dev/null 2>&1'
e2e_check "the daemon runs the saver" vorl_wait_until 15 saver_in_daemon
e2e_check "the clock shows over the whole screen" vorl_wait_until 10 clock_in "0 0 $E2E_WIDTH $E2E_HEIGHT"
e2e_check "the screen is locked" vorl_wait_until 5 daemon_locked
xdotool mousemove 200 200 mousemove 300 300 key a
e2e_check "the person's input does not open the desk: the screen stays locked" e2e_holds 3 daemon_locked

e2e_finish
