#!/usr/bin/env bash
# The custom picture display: shown at its natural size, cut at the box, black beyond a smaller
# picture, in the formats people pick (bitmaps, a GIF's first frame, a photo larger than the
# whole-picture decode limit, PNG files with huge or damaged extras); a picture that cannot be
# loaded, also one whose decode finds no memory, resets the settings; a settings
# folder that cannot be made ends with an error box.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
e2e_start_xvfb

holds_defaults() { [ "$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")" = "$expected" ]; }
shows_clock() { [ "$(e2e_content_box "$1" | cut -d' ' -f1)" = 157 ]; }

# Whether two colours "R G B" differ by at most a JPEG's rounding in each channel.
near() {
  local a b
  read -r -a a <<<"$1"
  read -r -a b <<<"$2"
  local i
  for i in 0 1 2; do
    [ $((a[i] - b[i])) -le 24 ] && [ $((b[i] - a[i])) -le 24 ] || return 1
  done
}

shows_picture() {
  local label=$1 picture=$2 expected_box=$3 compare=${4:-e2e_equal}
  e2e_new_settings
  cp "$picture" "$XDG_CONFIG_HOME/"
  # A relative path with trailing spaces, from the program's working folder.
  e2e_write_settings 4 "$(basename "$picture")   "
  e2e_park_pointer
  (cd "$XDG_CONFIG_HOME" && exec "$VORL_BIN" /s) &
  VORL_PID=$!
  e2e_wait_window >/dev/null || { e2e_fail "$label: window"; return; }
  e2e_shot_until 5 "$E2E_TMP/shot.png" e2e_has_content
  local box
  box=$(e2e_content_box "$E2E_TMP/shot.png")
  read -r w h x y <<<"$box"
  e2e_equal "$label: size on screen" "$w $h" "$expected_box"
  # The picture's own pixels at its top-left and near the cut edge.
  local top_left bottom_right
  top_left=$(e2e_pixel "$E2E_TMP/shot.png" $((x + 2)) $((y + 2)))
  bottom_right=$(e2e_pixel "$E2E_TMP/shot.png" $((x + w - 1)) $((y + h - 1)))
  if [ "$compare" = near ]; then
    e2e_check "$label: top-left pixel ($top_left)" near "$top_left" "255 0 0"
    e2e_check "$label: bottom-right pixel ($bottom_right)" near "$bottom_right" "0 0 255"
  else
    e2e_equal "$label: top-left pixel" "$top_left" "255 0 0"
    e2e_equal "$label: bottom-right pixel" "$bottom_right" "0 0 255"
  fi
  e2e_check "$label: settings unchanged" test "$(od -An -v -tx1 "$XDG_CONFIG_HOME/VORL.INI" | tr -d ' \n' | cut -c205-206)" = 34
  vorl_stop_program
}

# A 24-bit picture larger than the box: red top-left quarter, blue where the box cuts it.
/usr/bin/convert -size 500x300 xc:'rgb(0,0,255)' -fill 'rgb(255,0,0)' -draw 'rectangle 0,0 9,9' \
  -type TrueColor BMP3:"$E2E_TMP/large24.bmp"
shows_picture "24-bit picture larger than the box" "$E2E_TMP/large24.bmp" "378 215"

# An 8-bit palette picture smaller than the box: only its own pixels are not black.
/usr/bin/convert -size 120x80 xc:'rgb(0,0,255)' -fill 'rgb(255,0,0)' -draw 'rectangle 0,0 9,9' \
  -type Palette -colors 4 BMP3:"$E2E_TMP/small8.bmp"
shows_picture "8-bit picture smaller than the box" "$E2E_TMP/small8.bmp" "120 80"

# A GIF, whose first frame shows; the second frame never does.
/usr/bin/convert -size 500x300 xc:'rgb(0,0,255)' -fill 'rgb(255,0,0)' -draw 'rectangle 0,0 9,9' \
  \( -size 500x300 xc:'rgb(0,255,0)' \) -set delay 10 "$E2E_TMP/frames.gif"
shows_picture "GIF, its first frame" "$E2E_TMP/frames.gif" "378 215"

# A 24-megapixel photo, which decoded whole would pass the 64 MB limit: only its top-left part
# is decoded and shown.
/usr/bin/convert -size 6000x4000 xc:'rgb(0,0,255)' -fill 'rgb(255,0,0)' -draw 'rectangle 0,0 15,15' \
  -quality 95 "$E2E_TMP/photo.jpg"
shows_picture "24-megapixel JPEG" "$E2E_TMP/photo.jpg" "378 215" near

# PNG files a hostile user would pick, with the process's memory bounded at 400 MB of address
# space: a 60 MB text chunk (63 MB file) and a damaged ancillary chunk. Neither is read into
# memory; the picture shows, nothing is printed and the settings stay byte for byte.
png_with() {
  python3 - "$@" <<'PY'
import struct, sys, zlib
def chunk(kind, data, crc=None):
    crc = zlib.crc32(kind + data) if crc is None else crc
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", crc & 0xFFFFFFFF)
path, extra = sys.argv[1], sys.argv[2]
width, height = 500, 300
rows = b"".join(b"\0" + (b"\xff\0\0" * 10 + b"\0\0\xff" * (width - 10) if y < 10 else b"\0\0\xff" * width)
                for y in range(height))
extras = {"text": chunk(b"tEXt", b"Comment\0" + b"A" * (60 * 1024 * 1024)),
          "damaged": chunk(b"gAMA", struct.pack(">I", 45455), crc=0)}[extra]
with open(path, "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
              extras + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
PY
}
for extra in text damaged; do
  png_with "$E2E_TMP/$extra.png" "$extra"
  e2e_new_settings
  e2e_write_settings 4 "$E2E_TMP/$extra.png"
  before=$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")
  e2e_park_pointer
  (ulimit -v 400000 && exec "$VORL_BIN" /s) >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" &
  VORL_PID=$!
  e2e_wait_window >/dev/null || e2e_fail "PNG with a $extra chunk: window"
  shows_box() { [ "$(e2e_content_box "$1" | cut -d' ' -f1,2)" = "378 215" ]; }
  e2e_check "PNG with a $extra chunk, memory bounded: the picture shows" \
    e2e_shot_until 10 "$E2E_TMP/$extra-shot.png" shows_box
  e2e_expect_exit "PNG with a $extra chunk: the run goes on" running 1
  e2e_equal "PNG with a $extra chunk: the settings are left byte for byte" "$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")" \
    "$before"
  xdotool key a
  e2e_expect_exit "PNG with a $extra chunk: a typed key ends the run" 0 5
  e2e_expect_quiet "PNG with a $extra chunk: the run prints nothing"
done

# A PNG whose small file decodes to 64 MB (4096 x 4096, the decode bound), with the address
# space bounded 40 MB above what a run with a small picture takes: the decode cannot get its
# memory, the picture is one that cannot be loaded (defaults, the clock), and the run goes on;
# the small picture still shows under the same bound.
python3 - "$E2E_TMP/small.png" 20 "$E2E_TMP/bomb.png" 4096 <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
for path, side in ((sys.argv[1], int(sys.argv[2])), (sys.argv[3], int(sys.argv[4]))):
    packer = zlib.compressobj(9)
    data = b"".join(packer.compress(b"\0" + b"\x40" * (3 * side)) for _ in range(side)) + packer.flush()
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", data) + chunk(b"IEND", b""))
PY
# run_bounded PICTURE LIMIT-KB: a run with that picture and address-space bound (none: unlimited).
run_bounded() {
  e2e_new_settings
  e2e_write_settings 4 "$1"
  e2e_park_pointer
  (ulimit -v "$2" && exec "$VORL_BIN" /s) >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" &
  VORL_PID=$!
  e2e_wait_window >/dev/null
}
small_shown() { [ "$(e2e_content_box "$1" | cut -d' ' -f1,2)" = "20 20" ]; }
run_bounded "$E2E_TMP/small.png" unlimited
e2e_check "a small PNG shows" e2e_shot_until 5 "$E2E_TMP/small-shot.png" small_shown
base=$(sed -n 's/^VmPeak:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$VORL_PID/status")
vorl_stop_program
limit=$((base + 40000))
run_bounded "$E2E_TMP/small.png" "$limit"
e2e_check "a small PNG shows under the bound ($limit kB)" e2e_shot_until 5 "$E2E_TMP/small-shot.png" small_shown
vorl_stop_program
run_bounded "$E2E_TMP/bomb.png" "$limit"
expected=$(e2e_settings_hex 1 Myfile.bmp)
e2e_check "a PNG decoding to 64 MB under the bound: the defaults are written" vorl_wait_until 5 holds_defaults
e2e_check "the clock shows" e2e_shot_until 5 "$E2E_TMP/bomb-shot.png" shows_clock
e2e_expect_exit "the run goes on" running 1
xdotool key a
e2e_expect_exit "a typed key ends it" 0 5

# A missing picture: the defaults are written, and the clock they bring shows in the box's place.
e2e_new_settings
e2e_write_settings 4 "Myfile.bmp"
e2e_park_pointer
(cd "$XDG_CONFIG_HOME" && exec "$VORL_BIN" /s) &
VORL_PID=$!
e2e_wait_window >/dev/null
expected=$(e2e_settings_hex 1 Myfile.bmp)
e2e_check "missing picture: the defaults are written" vorl_wait_until 5 holds_defaults
e2e_check "missing picture: the clock shows" e2e_shot_until 5 "$E2E_TMP/missing.png" shows_clock
vorl_stop_program

# A settings folder that cannot be made: an error box, then status 1, and no file anywhere.
export XDG_CONFIG_HOME=/proc/vorl-no-such-folder
e2e_start_vorl /s
box=$(e2e_wait_window Vorl) || e2e_fail "the error box appears"
e2e_check "the message names the folder" grep -q '/proc/vorl-no-such-folder' "$E2E_TMP/stderr"
e2e_expect_exit "the program waits for the box" running 1
[ -n "$box" ] && xdotool key --window "$box" Return
e2e_expect_exit "dismissing the box ends with status 1" 1 5
e2e_check "nothing was created" test ! -e /proc/vorl-no-such-folder

e2e_finish
