#!/usr/bin/env bash
# On a portrait screen, 800 x 1280, the clock face stays wholly on the screen for two minutes:
# its range across is the screen's width less the face's, so it turns back before its right edge
# reaches the screen's, and every screenshot shows the whole face where the X server has it.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
E2E_WIDTH=800
E2E_HEIGHT=1280
e2e_start_xvfb

RUN_SECONDS=120
BOX_WIDTH=174  # the face's box, 2610 twips
FACE_WIDTH=157 # what of it is lit
# The box's left edge passes 0 by less than one 10-twip step (pixel -1) and turns back before
# its right edge passes the screen's. Down, the range ends 3015 twips above the bottom.
MAX_LEFT=$((E2E_WIDTH - BOX_WIDTH))
MAX_TOP=$((E2E_HEIGHT - 3015 / 15 + 1))

e2e_new_settings
e2e_write_settings 1 ""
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
cut=0
maxleft=-1
across=0 # how far it drifted across in all, in pixels
lastleft=
end=$((SECONDS + RUN_SECONDS))
while [ "$SECONDS" -lt "$end" ]; do
  read -r x y <<<"$(display_place)"
  [ -n "$x" ] || { e2e_fail "the display's window is gone"; break; }
  places=$((places + 1))
  [ "$x" -gt "$maxleft" ] && maxleft=$x
  [ -n "$lastleft" ] && across=$((across + (x > lastleft ? x - lastleft : lastleft - x)))
  lastleft=$x
  if [ "$x" -lt -1 ] || [ "$x" -gt "$MAX_LEFT" ] || [ "$y" -lt -1 ] || [ "$y" -gt "$MAX_TOP" ]; then
    off=$((off + 1))
    echo "off the screen at $x, $y"
  fi
  # Every fifth place also a screenshot: the whole face is in it, next to where its window is
  # (it moves under a pixel in the time the screenshot takes).
  if [ $((places % 5)) -eq 0 ]; then
    shots=$((shots + 1))
    e2e_shot "$E2E_TMP/portrait.png"
    read -r w h sx sy <<<"$(e2e_content_box "$E2E_TMP/portrait.png")"
    if [ "$w" != "$FACE_WIDTH" ] || [ $((sx + w)) -gt "$E2E_WIDTH" ] || [ "$sx" -lt 0 ] ||
      [ $((sx - x)) -gt $((BOX_WIDTH - FACE_WIDTH + 2)) ] || [ $((sx - x)) -lt -2 ]; then
      cut=$((cut + 1))
      echo "seen as ${w}x$h at $sx, $sy with its window at $x, $y"
    fi
  fi
  sleep 0.2
done
echo "$places places, $shots screenshots, the left edge at most at $maxleft"
e2e_check "the display's place was sampled throughout" test "$places" -ge 200
e2e_equal "its box never passes the screen's right edge, nor its top the lower end of its range" "$off" 0
# The speed across is random: a slow one may not cross the range in the run. It turns only at the
# ends of its range, so a run that drifted twice the screen's range across met its right end.
if [ "$across" -ge $((2 * MAX_LEFT)) ]; then
  e2e_check "it reaches the right side of the screen" test "$maxleft" -ge $((MAX_LEFT - 20))
else
  echo "it drifted $across pixels across in all, too slow to have to meet the right side"
fi
e2e_equal "every screenshot shows the whole face where its window is" "$cut" 0
e2e_expect_exit "the saver ran all along" running 1
xdotool key a
e2e_expect_exit "a typed key ends the run" 0 5

e2e_finish
