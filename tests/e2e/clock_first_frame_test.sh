#!/usr/bin/env bash
# Both clocks show their hands in the first frame that shows them: 20 starts of each, the first
# of them in second 59 of a minute (whose next second is 0), each looked at in the first
# screenshot with anything on the screen but black.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
e2e_start_xvfb
STARTS=20

# The shown part of a screenshot.
shown_part() {
  read -r w h x y <<<"$(e2e_content_box "$1")"
  /usr/bin/convert "$1" -crop "${w}x${h}+${x}+${y}" +repage "$2"
}
# Pixels of one colour in a picture (white ones made black first, so that they do not count).
pixels_of() {
  /usr/bin/convert "$1" -fill black -opaque white -fill white -opaque "$2" -fill black +opaque white \
    -format '%[fx:int(mean*w*h)]' info:
}
# The hands in the shown part: the analog clock's thin red second hand, smoothed, in pixels
# clearly red (the face has none); the lips clock's grey hour and minute hands, wide enough for
# pixels of their very colours (the lips have none).
hands_of_1() { /usr/bin/convert "$1" -fx '(r-g>0.35 && r-b>0.35)?1:0' -format '%[fx:int(mean*w*h+0.5)]' info:; }
hands_of_2() {
  local dark light
  dark=$(pixels_of "$1" 'rgb(128,128,128)') light=$(pixels_of "$1" 'rgb(192,192,192)')
  echo $((dark < light ? dark : light))
}
# Waits until the second of the wall clock is 59, early enough in it for the start to fall there.
wait_for_second_59() { vorl_wait_until 61 bash -c '[ "$(date +%S.%N | cut -c1-3)" = 59. ] && [ "$(date +%N | cut -c1)" -lt 5 ]'; }

for row in "1|the analog clock" "2|the lips clock"; do
  IFS='|' read -r mode what <<<"$row"
  e2e_new_settings
  e2e_write_settings "$mode" ""
  e2e_park_pointer
  without=() in59=0 slowest=0
  for start in $(seq 1 "$STARTS"); do
    [ "$start" = 1 ] && wait_for_second_59
    begun=$(date +%s%N)
    e2e_start_vorl /s
    if ! vorl_wait_until 10 e2e_shot_passes "$E2E_TMP/first.png" e2e_has_content; then
      without+=("start $start: nothing shown")
      vorl_stop_program
      continue
    fi
    seen=$(date +%s%N)
    [ "$(date -d "@$((seen / 1000000000))" +%S)" = 59 ] && in59=$((in59 + 1))
    [ $(((seen - begun) / 1000000)) -gt "$slowest" ] && slowest=$(((seen - begun) / 1000000))
    shown_part "$E2E_TMP/first.png" "$E2E_TMP/shown.png"
    hands=$("hands_of_$mode" "$E2E_TMP/shown.png")
    [ "$hands" -ge 10 ] || without+=("start $start ($(date -d "@$((begun / 1000000000))" +%S) s): $hands pixels of hands")
    vorl_stop_program
  done
  echo "   mode $mode: first frame within $slowest ms of the start at most; $in59 first frames in second 59"
  e2e_equal "$what shows its hands in the first frame of each of $STARTS starts" "${without[*]:-}" ""
  e2e_check "$what: a first frame fell in second 59" test "$in59" -ge 1
done
e2e_finish
