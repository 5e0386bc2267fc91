#!/usr/bin/env bash
# The setup dialog where tiling window managers would stretch a window: under i3 (X11) and sway
# (Wayland) it floats at its own size, 386 x 505 at scale 1, since it tells the window manager
# that size as its smallest and its largest and is a dialog. And on a screen scaled twice whose
# 800 pixels would not hold it at twice its size, it shows at the largest scale that fits.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/wayland_lib.sh"
for tool in i3 sway grim; do
  command -v "$tool" >/dev/null || { e2e_fail "$tool is installed"; e2e_finish; exit; }
done
export HOME=$E2E_TMP/home
mkdir -p "$HOME"
DIALOG_NAME='^Screen Saver Setup$'

# The dialog's X window, once it is mapped; fails while there is none.
dialog_found() { [ -n "$(xdotool search --onlyvisible --name "$DIALOG_NAME" 2>/dev/null)" ]; }
dialog_window() { vorl_wait_until 10 dialog_found && xdotool search --onlyvisible --name "$DIALOG_NAME" | head -1; }

# -- i3
e2e_start_xvfb
cat >"$E2E_TMP/i3.conf" <<'CONF'
# i3 config file (v4)
font pango:Liberation Sans 10
CONF
i3 -c "$E2E_TMP/i3.conf" >"$E2E_TMP/i3.log" 2>&1 &
I3_PID=$!
trap 'kill "$I3_PID" 2>/dev/null; e2e_cleanup' EXIT
vorl_wait_until 10 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
  e2e_fail "i3 starts"
# A window already open, so that a tiled dialog would share the screen with it.
xlogo &
XLOGO_PID=$!
vorl_wait_until 10 bash -c 'xdotool search --onlyvisible --class xlogo >/dev/null 2>&1'
e2e_new_settings
e2e_start_vorl /c
window=$(dialog_window)
# i3's own word: the dialog's container floats, and its window is the design's size.
i3_node() {
  i3-msg -t get_tree | python3 -c '
import json, sys
def walk(n):
    if n.get("window") == int(sys.argv[1]):
        r = n["window_rect"]
        print(n["floating"], r["width"], r["height"])
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))' "$1"
}
floating_node() { i3_node "$window" | grep -qE '^(auto|user)_on 386 505$'; }
if [ -n "$window" ] && vorl_wait_until 10 floating_node; then
  e2e_ok "i3: the dialog floats at 386 x 505"
else
  e2e_fail "i3: the dialog floats at 386 x 505: i3 has it as '$(i3_node "${window:-0}")'"
fi
e2e_equal "i3: its window is 386 x 505" "$(xdotool getwindowgeometry "${window:-0}" 2>/dev/null | sed -n 's/.*Geometry: //p')" "386x505"
e2e_shot "$E2E_TMP/i3.png"
[ -n "${VORL_SHOTS:-}" ] && cp "$E2E_TMP/i3.png" "$VORL_SHOTS/setup-i3.png"
vorl_stop_program
kill "$XLOGO_PID" "$I3_PID" 2>/dev/null
wait "$XLOGO_PID" "$I3_PID" 2>/dev/null

# -- twice the scale on 800 pixels: 2 would be 1010 high, 1.5 is 758.
e2e_new_settings
QT_SCALE_FACTOR=2 e2e_start_vorl /c
window=$(dialog_window)
read -r x y w h <<<"$(e2e_geometry "${window:-0}")"
e2e_equal "scale 2 on 1280 x 800: the dialog shows at 1.5, 580 x 758 pixels" "$w $h" "580 758"
e2e_check "scale 2 on 1280 x 800: the dialog lies on the screen ($x $y $w $h)" \
  test "$x" -ge 0 -a "$y" -ge 0 -a $((x + w)) -le "$E2E_WIDTH" -a $((y + h)) -le "$E2E_HEIGHT"
e2e_shot "$E2E_TMP/scaled.png"
[ -n "${VORL_SHOTS:-}" ] && cp "$E2E_TMP/scaled.png" "$VORL_SHOTS/setup-scaled.png"
vorl_stop_program
vorl_stop_xvfb

# -- sway
wl_runtime
sway_start_headless "output HEADLESS-1 resolution 1280x800 background #405060 solid_color
exec foot" || e2e_fail "sway starts"
trap 'sway_stop; e2e_cleanup' EXIT
vorl_wait_until 10 bash -c 'swaymsg -t get_tree | grep -q "\"app_id\": \"foot\""'
e2e_new_settings
e2e_start_vorl /c
# sway's own word: the dialog is a floating container, its window the design's size.
sway_node() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(n):
    if n.get("name") == "Screen Saver Setup":
        r = n["window_rect"]
        print(n["type"], r["width"], r["height"])
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))'
}
floating_con() { sway_node | grep -qx 'floating_con 386 505'; }
vorl_wait_until 10 floating_con && e2e_ok "sway: the dialog floats at 386 x 505" ||
  e2e_fail "sway: the dialog floats at 386 x 505: sway has it as '$(sway_node)'"
"${WL_RUN_AS[@]}" env XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" grim -c - >"$E2E_TMP/sway.png" 2>/dev/null ||
  grim -c "$E2E_TMP/sway.png" 2>/dev/null
[ -n "${VORL_SHOTS:-}" ] && cp "$E2E_TMP/sway.png" "$VORL_SHOTS/setup-sway.png"
vorl_stop_program
e2e_finish
