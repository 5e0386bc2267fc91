#!/usr/bin/env bash
# The saver on a screen scaled to twice its pixels, by the toolkit's scale factor or by the X
# resources' Xft.dpi: the window covers the screen, the clock shows at twice its size and drawn
# at the screen's resolution, and the motion spans the whole screen, not its top-left quarter.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
E2E_WIDTH=640
E2E_HEIGHT=480
e2e_start_xvfb

# The clock face's box on a fresh screenshot, as "W H X Y".
face_box() {
  e2e_shot "$E2E_TMP/face.png"
  e2e_content_box "$E2E_TMP/face.png"
}

# The display's top edge lies between MIN and MAX device pixels.
TOPS_SEEN=()
top_between() {
  local w h x y
  read -r w h x y <<<"$(face_box)"
  TOPS_SEEN+=("$y")
  [ "$y" -ge "$1" ] && [ "$y" -le "$2" ]
}

start_clock() {
  e2e_new_settings
  e2e_write_settings 1 ""
  e2e_park_pointer
  e2e_start_vorl /s
  WINDOW=$(e2e_wait_window) || { e2e_fail "$1: the saver window appears"; return 1; }
  vorl_wait_until 5 face_shown || e2e_fail "$1: the face appears"
}
face_shown() { [ "$(face_box)" != none ]; }

start_clock "unscaled"
read -r plain_w plain_h _ <<<"$(face_box)"
vorl_stop_program

# The two ways a user doubles the screen, each with its undoing.
scale_by_factor() { export QT_SCALE_FACTOR=2; }
unscale_by_factor() { unset QT_SCALE_FACTOR; }
scale_by_dpi() { echo 'Xft.dpi: 192' | xrdb -nocpp -merge; }
unscale_by_dpi() { xrdb -remove; }

# name | scaling function | its undoing
cases=(
  "QT_SCALE_FACTOR=2|scale_by_factor|unscale_by_factor"
  "Xft.dpi 192|scale_by_dpi|unscale_by_dpi"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name scale undo <<<"$row"
  "$scale"
  start_clock "$name"
  e2e_equal "$name: the window covers the screen" "$(e2e_geometry "$WINDOW")" "0 0 $E2E_WIDTH $E2E_HEIGHT"
  read -r w h _ <<<"$(face_box)"
  # The rings are drawn anew at twice the size; their one-pixel outline keeps within 4 pixels.
  e2e_check "$name: the face is twice the unscaled ${plain_w}x${plain_h} (${w}x${h})" \
    test "$w" -le $((2 * plain_w)) -a "$w" -ge $((2 * plain_w - 4)) -a "$w" = "$h"
  detail=$(e2e_fine_detail "$E2E_TMP/face.png" "$(face_box)")
  e2e_check "$name: the face is drawn at device resolution ($detail pixels of fine detail)" test "$detail" -gt 500
  # The top turns back at the logical height less 3015 twips: 240 - 201 = 39 logical pixels, 78
  # device pixels; the outer ring lies 3 logical pixels below the surface's top (6, give or take
  # its smoothed edge). Logical places taken as device pixels would end at 39 + 3 + a step, so a
  # top past 46 shows the range is scaled. The speed is drawn at random at each edge and may be
  # very slow: a run that is still far from the end after 40 s is started again, with a speed
  # drawn anew, up to three times.
  reached=no
  for attempt in 1 2 3; do
    TOPS_SEEN=()
    if vorl_wait_until 40 top_between 47 87; then reached=yes; break; fi
    echo "attempt $attempt, tops seen: ${TOPS_SEEN[*]}"
    vorl_stop_program
    start_clock "$name"
  done
  e2e_equal "$name: the motion reaches the far end of its range" "$reached" yes
  # At the near end the top may pass 0 by up to a step (a logical pixel), its ring then at 4,
  # less its smoothed edge.
  TOPS_SEEN=()
  e2e_check "$name: and keeps within the range" e2e_holds 3 top_between 2 87
  echo "tops then: ${TOPS_SEEN[*]}"
  vorl_stop_program
  "$undo"
done

e2e_finish
