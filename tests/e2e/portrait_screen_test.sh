#!/usr/bin/env bash
# On a portrait screen, 800 x 1280, the display stays on the screen for two minutes: its range
# across is the screen's width, not its height, so its left edge never passes the right edge of
# the screen, and wherever the X server has it the screenshot shows it there.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
E2E_WIDTH=800
E2E_HEIGHT=1280
e2e_start_xvfb

RUN_SECONDS=120
BOX_WIDTH=378
# The range across ends at the width (12000 twips), passed by less than one 10-twip step: the
# left edge lies at most at pixel 801. Down, the range ends 3015 twips above the bottom.
MAX_LEFT=$((E2E_WIDTH + 1))
MAX_TOP=$((E2E_HEIGHT - 3015 / 15 + 1))

# The custom picture fills its box with one colour, so that every pixel of the box on the screen
# is seen, the last column before the screen's edge too.
e2e_new_settings
/usr/bin/convert -size "${BOX_WIDTH}x215" xc:'rgb(255,0,0)' -type TrueColor BMP3:"$XDG_CONFIG_HOME/red.bmp"
e2e_write_settings 4 "$XDG_CONFIG_HOME/red.bmp"
e2e_park_pointer
e2e_start_vorl /s
WINDOW=$(e2e_wait_window) || e2e_fail "the saver window appears"

# The display's place as the X server has it: "X Y" of the saver window's one child window.
display_place() {
  xwininfo -children -id "$WINDOW" 2>/dev/null |
    sed -nE 's/.* [0-9]+x[0-9]+\+(-?[0-9]+)\+(-?[0-9]+) .*/\1 \2/p' | head -1
}
has_place() { [ -n "$(display_place)" ]; }
e2e_check "the display is shown" vorl_wait_until 5 has_place

places=0
off=0
shots=0
unseen=0
misplaced=0
maxleft=-1
end=$((SECONDS + RUN_SECONDS))
while [ "$SECONDS" -lt "$end" ]; do
  read -r x y <<<"$(display_place)"
  [ -n "$x" ] || { e2e_fail "the display's window is gone"; break; }
  places=$((places + 1))
  [ "$x" -gt "$maxleft" ] && maxleft=$x
  if [ "$x" -lt -1 ] || [ "$x" -gt "$MAX_LEFT" ] || [ "$y" -lt -1 ] || [ "$y" -gt "$MAX_TOP" ]; then
    off=$((off + 1))
    echo "off the screen at $x, $y"
  fi
  # Every tenth place also a screenshot: a display with two columns or more on the screen is
  # seen where the server has it (it moves under a pixel in the time the screenshot takes).
  if [ $((places % 10)) -eq 0 ] && [ "$x" -le $((E2E_WIDTH - 10)) ]; then
    shots=$((shots + 1))
    e2e_shot "$E2E_TMP/portrait.png"
    read -r w h sx sy <<<"$(e2e_content_box "$E2E_TMP/portrait.png")"
    if [ "$w" = none ]; then
      unseen=$((unseen + 1))
      echo "not seen at $x, $y"
    elif [ $((sx - x)) -gt 8 ] || [ $((x - sx)) -gt 8 ] ||
      { [ "$x" -ge 0 ] && [ "$x" -le $((E2E_WIDTH - BOX_WIDTH - 8)) ] && [ "$w" != "$BOX_WIDTH" ]; }; then
      misplaced=$((misplaced + 1))
      echo "seen as ${w}x$h at $sx, $sy with its window at $x, $y"
    fi
  fi
  sleep 0.2
done
echo "$places places, $shots screenshots, the left edge at most at $maxleft"
e2e_check "the display's place was sampled throughout" test "$places" -ge 200
e2e_equal "its left edge never passes the screen's right edge, nor its top the lower end of its range" "$off" 0
e2e_equal "every screenshot shows it" "$unseen" 0
e2e_equal "every screenshot shows it where its window is, cut only at the screen's edge" "$misplaced" 0
e2e_expect_exit "the saver ran all along" running 1
xdotool key a
e2e_expect_exit "a typed key ends the run" 0 5

e2e_finish
