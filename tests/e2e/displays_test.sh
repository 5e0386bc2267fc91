#!/usr/bin/env bash
# The three built-in displays on a real X server: the analog clock's face and running hands, the
# lips clock, and the logo's frames, each drifting from the top-left corner.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
e2e_start_xvfb

start_mode() {
  e2e_new_settings
  e2e_write_settings "$1" ""
  e2e_park_pointer
  e2e_start_vorl /s
  e2e_wait_window >/dev/null || e2e_fail "mode $1: the saver window appears"
}

# The number of pixels of a picture that are not black.
lit_pixels() {
  /usr/bin/convert "$1" -fill white +opaque black -colorspace gray -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Pixels of a picture in one colour (white ones made black first, so that they do not count).
pixels_of() {
  /usr/bin/convert "$1" -fill black -opaque white -fill white -opaque "$2" -fill black +opaque white \
    -format '%[fx:int(mean*w*h)]' info:
}

# A screenshot of the whole face (its outer ring is 2355 twips across: 157 pixels) with its hands.
# The second hand is one pixel wide and smoothed: it shows as pixels clearly red, of which the
# face has none.
face_with_hands() {
  read -r w h x y <<<"$(e2e_content_box "$1")"
  [ "$w $h" = "157 157" ] &&
    [ "$(/usr/bin/convert "$1" -crop "${w}x${h}+${x}+${y}" +repage -fx '(r-g>0.35 && r-b>0.35)?1:0' \
      -format '%[fx:int(mean*w*h+0.5)]' info:)" -gt 0 ]
}

# A screenshot whose face, wherever it has drifted, differs from the first one's.
hands_moved() {
  face_with_hands "$1" || return 1
  /usr/bin/convert "$1" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_TMP/face2.png"
  changed=$(/usr/bin/compare -metric AE "$E2E_TMP/face1.png" "$E2E_TMP/face2.png" null: 2>&1 || true)
  [ "${changed%% *}" -gt 0 ]
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Mode 1: the face with its hands, the hands moving a second later, the face drifting right and down.
start_mode 1
e2e_check "mode 1: the face appears with its red second hand" e2e_shot_until 5 "$E2E_TMP/clock1.png" face_with_hands
first=$(now_ms)
read -r w1 h1 x1 y1 <<<"$(e2e_content_box "$E2E_TMP/clock1.png")"
/usr/bin/convert "$E2E_TMP/clock1.png" -crop "${w1}x${h1}+${x1}+${y1}" +repage "$E2E_TMP/face1.png"
e2e_check "mode 1: the hands move within two seconds" e2e_shot_until 3 "$E2E_TMP/clock2.png" hands_moved
elapsed=$(($(now_ms) - first))
read -r w2 h2 x2 y2 <<<"$(e2e_content_box "$E2E_TMP/clock2.png")"
e2e_check "mode 1: the face drifts right and down from the corner" \
  test "$x2" -ge "$x1" -a "$y2" -ge "$y1" -a $((x2 - x1 + y2 - y1)) -gt 0
# At most 10 twips a tick, 100 ticks a second: elapsed / 15 pixels, and a little for the screenshots.
limit=$((elapsed / 15 + 20))
e2e_check "mode 1: no faster than 10 twips a tick (${elapsed} ms)" test $((x2 - x1)) -le "$limit" -a $((y2 - y1)) -le "$limit"
vorl_stop_program
e2e_expect_quiet "mode 1: the run prints nothing"

# Mode 2: the lips with their hands, within the lips surface.
# The lips with the second hand drawn, so their first tick has come.
lips_with_hands() { e2e_has_content "$1" && [ "$(pixels_of "$1" 'rgb(255,0,0)')" -gt 10 ]; }
start_mode 2
e2e_shot_until 5 "$E2E_TMP/lips.png" lips_with_hands
read -r w h x y <<<"$(e2e_content_box "$E2E_TMP/lips.png")"
e2e_check "mode 2: lips and hands fit the 337 x 201 surface ($w x $h)" test "$w" -ge 210 -a "$w" -le 337 -a "$h" -ge 124 -a "$h" -le 201
/usr/bin/convert "$E2E_TMP/lips.png" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_TMP/lips-crop.png"
for colour in 'rgb(192,192,192)' 'rgb(128,128,128)' 'rgb(255,0,0)'; do
  count=$(/usr/bin/convert "$E2E_TMP/lips-crop.png" -fill white -opaque "$colour" -fill black +opaque white -format '%[fx:int(mean*w*h)]' info:)
  e2e_check "mode 2: a hand in $colour shows ($count pixels)" test "$count" -gt 10
done
vorl_stop_program
e2e_expect_quiet "mode 2: the run prints nothing"

# Mode 3: every screenshot shows exactly one of the five frames, and over two seconds the frames
# run through both ends of the cycle. A frame is told by its count of lit pixels (the display
# shows 351 of its 352 columns).
declare -A frame_of
for n in 0 1 2 3 4; do
  /usr/bin/convert "$VORL_SOURCE_DIR/assets/logo$n.bmp" -crop 351x175+0+0 +repage "$E2E_TMP/frame$n.png"
  frame_of[$(lit_pixels "$E2E_TMP/frame$n.png")]=$n
done
start_mode 3
e2e_shot_until 5 "$E2E_TMP/logo.png" e2e_has_content
# Screenshots one after another until both ends of the cycle were seen, at least 16 and at most 60.
seen=""
unknown=0
for i in $(seq 1 60); do
  xwd -root -silent >"$E2E_TMP/logo.xwd"
  lit=$(lit_pixels "xwd:$E2E_TMP/logo.xwd")
  if [ -n "${frame_of[$lit]:-}" ]; then seen+="${frame_of[$lit]}"; else unknown=$((unknown + 1)); fi
  [ "$i" -ge 16 ] && grep -q '0.*4\|4.*0' <<<"$seen" && break
done
echo "frames seen: $seen"
e2e_equal "mode 3: every screenshot shows one whole frame" "$unknown" 0
e2e_check "mode 3: frame 0 and frame 4 both appear" grep -q '0.*4\|4.*0' <<<"$seen"
e2e_check "mode 3: at least four different frames appear" test "$(grep -o . <<<"$seen" | sort -u | wc -l)" -ge 4
vorl_stop_program
e2e_expect_quiet "mode 3: the run prints nothing"

e2e_finish
