#!/usr/bin/env bash
# vorl.scr under Wine at 96 and at 192 dots per inch (the prefix's LogPixels, read as a program
# starts): each display is twice as large in device pixels at 192 as at 96, drawn at that
# resolution with smoothed edges; the setup dialog keeps its design size, opens with its title
# bar on the screen, lies on the screen (at 192 dots per inch on 1280 x 800 at the largest scale
# that fits: tests/win32/setup_fit_test.sh looks at that closely) and shows its path box whole, in
# front of its label.
source "$(dirname "$0")/lib.sh"

DESKTOP_KEY='HKCU\Control Panel\Desktop'
set_dpi() { wine reg add "$DESKTOP_KEY" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1; }
trap 'wine reg delete "$DESKTOP_KEY" /v LogPixels /f >/dev/null 2>&1; w32_cleanup' EXIT

# Whether the lit part of the screen is W x H, give or take a pixel.
lit_size_near() {
  local w h
  read -r w h <<<"$(w32_lit_size)"
  [ "$w" != none ] && [ $((w - $1)) -ge -1 ] && [ $((w - $1)) -le 1 ] && [ $((h - $2)) -ge -1 ] && [ $((h - $2)) -le 1 ]
}

# The number of shades in the top-left fifth of the lit part of the screen: the clock face's
# rings cross it on a slant, clear of the numerals, each edge a run of shades when smoothed, one
# step when not.
corner_shades() {
  import -window root "$W32_TMP/face.png" 2>/dev/null || { echo 0; return; }
  local w h x y
  read -r w h x y <<<"$(convert "$W32_TMP/face.png" -colorspace gray -threshold 8% -format "%@" info: |
    sed 's/[x+]/ /g')"
  convert "$W32_TMP/face.png" -crop "$((w / 5))x$((h / 5))+$x+$y" +repage -format "%k" info:
}

# The path box's first columns inside its border, halfway down: the text box's white, not the
# black of the label behind it. The box is placed in the client area, whose top-left corner is at
# CLIENT_LEFT CLIENT_TOP on the screen, at the dialog's SCALE.
path_box_whole() {
  local scale=$1 left top height column
  read -r left top height <<<"$(python3 -c "import math, sys
s = float(sys.argv[1])
print(*(math.floor(t * s / 15 + 0.5) for t in (1455, 6555, 330)))" "$scale")"
  import -window root "$W32_TMP/dialog.png" 2>/dev/null || return 1
  for column in 1 2 3 4 5 6; do
    [ "$(w32_pixel "$W32_TMP/dialog.png" $((CLIENT_LEFT + left + column * 2)) $((CLIENT_TOP + top + height / 2)))" = \
      "255 255 255" ] || return 1
  done
}

SCREEN_WIDTH=$(xdotool getdisplaygeometry | cut -d' ' -f1)
# A custom picture lit in every pixel, shown at its natural size at 96 dots per inch.
convert -size 300x200 xc:orange "BMP3:$WINEPREFIX/drive_c/vorl-orange.bmp"
declare -A size_at_96=()
for dpi in 96 192; do
  scale=$((dpi / 96))
  set_dpi "$dpi"
  # mode | what its display is, by its lit part: the clock face's circle, the orange picture
  for row in "1|the clock face" "4|the custom picture"; do
    IFS='|' read -r mode what <<<"$row"
    w32_settings "$W32_SETTINGS_FILE" "$mode" 'C:\vorl-orange.bmp'
    w32_start_vorl /s
    w32_wait_window '^Vorl$' >/dev/null || { w32_fail "$dpi dpi, mode $mode: the saver window shows"; continue; }
    w32_wait_lit $((8000 * scale * scale)) 10 || w32_fail "$dpi dpi: $what is drawn"
    if [ "$dpi" = 96 ]; then
      size_at_96[$mode]=$(w32_lit_size)
      w32_ok "96 dpi: $what is ${size_at_96[$mode]}"
    else
      read -r w h <<<"${size_at_96[$mode]}"
      vorl_wait_until 5 lit_size_near $((2 * w)) $((2 * h)) &&
        w32_ok "192 dpi: $what is twice its size at 96 dpi ($(w32_lit_size))" ||
        w32_fail "192 dpi: $what is twice its size at 96 dpi, ${size_at_96[$mode]}: it is $(w32_lit_size)"
    fi
    if [ "$mode" = 1 ]; then
      shades=$(corner_shades)
      [ "$shades" -ge 12 ] && w32_ok "$dpi dpi: the rings' edges are smoothed ($shades shades)" ||
        w32_fail "$dpi dpi: the rings' edges are smoothed (only $shades shades)"
      [ -n "${VORL_SHOTS:-}" ] && cp "$W32_TMP/face.png" "$VORL_SHOTS/face-$dpi.png"
    fi
    vorl_stop_program
  done

  w32_settings "$W32_SETTINGS_FILE" 1 ""
  w32_start_vorl /c
  DIALOG=$(w32_wait_window '^Screen Saver Setup$') || { w32_fail "$dpi dpi: the dialog opens"; continue; }
  read -r left top right bottom <<<"$(w32_probe 'Screen Saver Setup' | awk '$1 == "window" { print $2, $3, $4, $5 }')"
  read -r CLIENT_LEFT CLIENT_TOP client_right _ <<<"$(w32_probe 'Screen Saver Setup' | awk '$1 == "client" { print $2, $3, $4, $5 }')"
  if [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le "$SCREEN_WIDTH" ]; then
    w32_ok "$dpi dpi: the dialog's title bar is on the screen"
  else
    w32_fail "$dpi dpi: the dialog's title bar is on the screen: it lies at $left $top $right $bottom"
  fi
  [ "$bottom" -le "$(xdotool getdisplaygeometry | cut -d' ' -f2)" ] && w32_ok "$dpi dpi: the dialog lies on the screen" ||
    w32_fail "$dpi dpi: the dialog lies on the screen: it lies at $left $top $right $bottom"
  # Its scale, from the client area's width: 386 pixels at 1.
  dialog_scale=$(python3 -c "print(round(($client_right - $CLIENT_LEFT) / 386 * 4) / 4)")
  [ "$dpi" = 96 ] && w32_equal "96 dpi: the dialog keeps its design size" "$dialog_scale" 1.0
  vorl_wait_until 10 path_box_whole "$dialog_scale" && w32_ok "$dpi dpi: the path box is whole" ||
    w32_fail "$dpi dpi: the path box is whole"
  [ -n "${VORL_SHOTS:-}" ] && cp "$W32_TMP/dialog.png" "$VORL_SHOTS/setup-$dpi.png"
  vorl_stop_program
done
w32_finish
