#!/usr/bin/env bash
# Both clocks show their hands in the first frame that shows them: 20 starts of each, the second
# (and, on a busy machine, the third) timed by the one before to show in second 59 of a minute
# (whose next second is 0), each looked at in the first screenshot with anything on the screen but
# black.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
source "$VORL_SOURCE_DIR/tests/support/clock_hands.sh"
e2e_start_xvfb
STARTS=20

shot_shows_something() { SHOT_AT=$(date +%s%3N); e2e_shot_passes "$1" e2e_has_content; }

for row in "1|the analog clock" "2|the lips clock"; do
  IFS='|' read -r mode what <<<"$row"
  e2e_new_settings
  e2e_write_settings "$mode" ""
  e2e_park_pointer
  without=() in59=0 slowest=0 lead=0
  for start in $(seq 1 "$STARTS"); do
    [ "$start" -le 3 ] && [ "$start" -ge 2 ] && [ "$in59" = 0 ] && clock_wait_for_second_59 "$lead"
    begun=$(date +%s%3N)
    e2e_start_vorl /s
    if ! vorl_wait_until 10 shot_shows_something "$E2E_TMP/first.png"; then
      without+=("start $start: nothing shown")
      vorl_stop_program
      continue
    fi
    # The second the screenshot was taken in, and how long after the start.
    lead=$((SHOT_AT - begun))
    [ $((SHOT_AT % 60000 / 1000)) = 59 ] && in59=$((in59 + 1))
    [ "$lead" -gt "$slowest" ] && slowest=$lead
    clock_shown_part "$E2E_TMP/first.png" "$E2E_TMP/shown.png"
    hands=$(clock_hand_pixels "$mode" "$E2E_TMP/shown.png")
    [ "$hands" -ge 10 ] || without+=("start $start (in second $((begun % 60000 / 1000))): $hands pixels of hands")
    vorl_stop_program
  done
  echo "   mode $mode: the first screenshot with the clock came at most $slowest ms after the start; $in59 in second 59"
  e2e_equal "$what shows its hands in the first frame of each of $STARTS starts" "${without[*]:-}" ""
  e2e_check "$what: a first frame fell in second 59" test "$in59" -ge 1
done
e2e_finish
