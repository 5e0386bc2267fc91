# Sourced by the shell tests: whether a screenshot of a clock shows its hands.

# clock_shown_part SHOT PART: the part of the screenshot that is not black, cut out into PART.
clock_shown_part() {
  local box w h x y
  box=$(/usr/bin/convert "$1" -bordercolor black -border 1 -fuzz 0 -trim -format '%w %h %X %Y' info: 2>/dev/null)
  read -r w h x y <<<"$box"
  /usr/bin/convert "$1" -crop "${w}x${h}+$((x - 1))+$((y - 1))" +repage "$2"
}

# clock_pixels_of PICTURE COLOUR: pixels of exactly that colour (white ones made black first, so
# that they do not count).
clock_pixels_of() {
  /usr/bin/convert "$1" -fill black -opaque white -fill white -opaque "$2" -fill black +opaque white \
    -format '%[fx:int(mean*w*h)]' info:
}

# clock_hand_pixels MODE PART: how many pixels of the hands a clock's shown part holds. The
# analog clock's (mode 1) thin second hand is smoothed: pixels clearly red, of which the face has
# none. The lips clock's (mode 2) grey hour and minute hands are wide enough for pixels of their
# very colours, of which the lips have none: the fewer of the two.
clock_hand_pixels() {
  if [ "$1" = 1 ]; then
    /usr/bin/convert "$2" -fx '(r-g>0.35 && r-b>0.35)?1:0' -format '%[fx:int(mean*w*h+0.5)]' info:
  else
    local dark light
    dark=$(clock_pixels_of "$2" 'rgb(128,128,128)') light=$(clock_pixels_of "$2" 'rgb(192,192,192)')
    echo $((dark < light ? dark : light))
  fi
}

# clock_wait_for_second_59 [LEAD_MS]: waits until the wall clock is LEAD_MS (none by default)
# before the first tenths of second 59 of a minute, whose next second is 0, so that a program that
# takes that long to show something shows it in second 59.
clock_wait_for_second_59() {
  local from=$((59100 - ${1:-0}))
  vorl_wait_until 61 bash -c 'now=$(($(date +%s%3N) % 60000)); [ "$now" -ge "$0" ] && [ "$now" -lt $(($0 + 200)) ]' \
    "$(((from + 60000) % 60000))"
}
