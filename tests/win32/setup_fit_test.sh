#!/usr/bin/env bash
# vorl.scr /c under Wine on the screens people have: the setup dialog lies wholly inside the
# monitor's work area (the screen less its task bar), at the largest scale up to the monitor's at
# which it fits (down to 1), every control inside its client area as designed. Also with the
# resolution functions of Windows 8.1 and 10 hidden, as on Windows 7: the dialog and the saver
# then take the system's resolution. Each screen is a server of its own, with a Wine server and
# prefix of its own, since Wine reads the screen and its work area (the X desktop's
# _NET_WORKAREA, which a task bar sets) when its server starts.
set -u
source "$VORL_SOURCE_DIR/scripts/xvfb.sh"
source "$VORL_SOURCE_DIR/scripts/wine.sh"
FAILED=0
PASSED=0
ok() { PASSED=$((PASSED + 1)); echo "ok: $1"; }
fail() { FAILED=$((FAILED + 1)); echo "FAILED: $1"; }
trap 'vorl_stop_wine; vorl_stop_xvfb' EXIT

# The client area's side at the scale: twips / 15 * scale, halves rounded up.
side_at() { python3 -c "import sys, math; print(math.floor(float(sys.argv[1]) / 15 * float(sys.argv[2]) + 0.5))" "$@"; }

# name | screen | dots per inch | task bar's height | environment
cases=(
  "1280 x 800 at 192 dpi|1280x800|192|0|"
  "1366 x 768 at 144 dpi, 48-pixel task bar|1366x768|144|48|"
  "1920 x 1080 at 96 dpi|1920x1080|96|0|"
  "1920 x 1080 at 192 dpi|1920x1080|192|0|"
  "1920 x 1080 at 192 dpi, 48-pixel task bar|1920x1080|192|48|"
  "1920 x 1080 at 192 dpi, without the resolution functions|1920x1080|192|0|VORL_HIDE_DPI_FUNCTIONS=1"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name screen dpi bar environment <<<"$row"
  width=${screen%x*} height=${screen#*x}
  vorl_start_xvfb "${screen}x24" || { fail "$name: the server starts"; continue; }
  xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, $width, $((height - bar))"
  vorl_start_wine || { fail "$name: Wine starts"; vorl_stop_xvfb; continue; }
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  (
    source "$VORL_SOURCE_DIR/tests/win32/lib.sh"
    [ -n "$environment" ] && export "${environment?}"
    ratio=$(python3 -c "print($dpi / 96)")
    w32_settings "$W32_SETTINGS_FILE" 1 ""
    w32_start_vorl /c
    w32_wait_window '^Screen Saver Setup$' >/dev/null || { w32_fail "$name: the dialog opens"; w32_finish; exit; }
    probe() { w32_probe 'Screen Saver Setup'; }
    # Placed once the window system has framed it: the same answer twice in a row.
    vorl_wait_until 10 bash -c '[ "$0" = "$1" ]' "$(probe)" "$(sleep 0.3; probe)" >/dev/null
    found=$(probe)
    read -r l t r b <<<"$(awk '$1 == "window" { print $2, $3, $4, $5 }' <<<"$found")"
    read -r cl ct cr cb <<<"$(awk '$1 == "client" { print $2, $3, $4, $5 }' <<<"$found")"
    work_bottom=$((height - bar))
    [ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ "$r" -le "$width" ] && [ "$b" -le "$work_bottom" ] &&
      w32_ok "$name: the dialog lies inside the work area ($l $t $r $b in 0 0 $width $work_bottom)" ||
      w32_fail "$name: the dialog lies inside the work area: it lies at $l $t $r $b, the work area is 0 0 $width $work_bottom"
    # The scale, from the client area's width: a step of a quarter, or the screen's own ratio.
    client_w=$((cr - cl)) client_h=$((cb - ct)) frame_w=$((r - l - cr + cl)) frame_h=$((b - t - cb + ct))
    scale=
    for s in $(python3 -c "r = $ratio; print(' '.join(str(x) for x in sorted({r, *[1 + 0.25 * i for i in range(int((r - 1) * 4) + 1)]})))"); do
      [ "$(side_at 5790 "$s") $(side_at 7575 "$s")" = "$client_w $client_h" ] && scale=$s
    done
    if [ -z "$scale" ]; then
      w32_fail "$name: the client area is the design's at a scale of a quarter step: it is $client_w x $client_h"
    else
      w32_ok "$name: the dialog is shown at $scale, its client area $client_w x $client_h"
      # The largest that fits: the next step up (or the screen's ratio) would not.
      up=$(python3 -c "print(min($scale + 0.25, $ratio))")
      if python3 -c "import sys; sys.exit(0 if $scale < $ratio else 1)"; then
        [ $(($(side_at 7575 "$up") + frame_h)) -gt "$work_bottom" ] || [ $(($(side_at 5790 "$up") + frame_w)) -gt "$width" ] &&
          w32_ok "$name: at $up it would not fit" || w32_fail "$name: at $up it would fit as well"
      fi
      [ -n "${expected_scale:-}" ] || true
    fi
    # Every control inside the client area but the two previews' designed overhangs.
    outside=$(awk -v l="$cl" -v t="$ct" -v r="$cr" -v b="$cb" \
      '$1 == "child" && ($2 < l || $3 < t || $4 > r || $5 > b) { n++ } END { print n + 0 }' <<<"$found")
    controls=$(grep -c '^child' <<<"$found")
    w32_equal "$name: eleven controls, all but the clock face's and the lips' previews inside the client area" \
      "$controls $outside" "11 2"
    [ -n "${VORL_SHOTS:-}" ] && import -window root "$VORL_SHOTS/setup-fit-${screen}-${dpi}-${bar}${environment:+-hidden}.png"
    vorl_stop_program
    # Without the resolution functions the saver too runs at the system's resolution.
    if [ -n "$environment" ]; then
      w32_start_vorl /s
      w32_wait_window '^Vorl$' >/dev/null && w32_wait_lit 30000 10 || w32_fail "$name: the saver shows the clock"
      read -r fw fh <<<"$(w32_lit_size)"
      # The face is 155 pixels across at 96 dots per inch.
      [ "$fw" -ge 308 ] && [ "$fw" -le 312 ] && w32_ok "$name: the saver's clock is twice its size (${fw} x ${fh})" ||
        w32_fail "$name: the saver's clock is twice its size: it is ${fw} x ${fh}"
      vorl_stop_program
    fi
    w32_finish
  ) || FAILED=$((FAILED + 1))
  vorl_stop_wine
  vorl_stop_xvfb
done
echo "$FAILED of ${#cases[@]} screens failed"
[ "$FAILED" -eq 0 ]
