#!/usr/bin/env bash
# The Debian package from build to removal: scripts/package makes it (and the Windows zip), lintian
# checks it, apt installs it, the installed program runs its three kinds of command line (an Xvfb
# of the test's own stands in for the screen) without a word of noise, appstreamcli checks its
# AppStream data, and apt removes it again, leaving none of its files behind.
#
# The Windows zip that scripts/package also makes is checked as well: its contents, a saver
# stripped of symbols and debugging sections and without a time stamp, and the same bytes from
# copies of the tree built in two other folders.
#
# It installs into /usr, so it runs as root (or through sudo). Prints PASS or FAIL for every
# check and ends with status 1 when one failed.
#
# lintian must report no error and no warning. None remain today, not even with --pedantic and
# --info: the one info tag the plain CPack package had, binary-has-unneeded-section, went away
# when cmake/VorlStrip.cmake began stripping .comment and .note as dh_strip does.
set -uo pipefail
VORL_ROOT=$(cd "$(dirname "$0")/../.." && pwd)
source "$VORL_ROOT/scripts/deps.sh"
source "$VORL_ROOT/scripts/xvfb.sh"
source "$VORL_ROOT/tests/support/background_program.sh"

WIDTH=1280
HEIGHT=800
# Long enough for a loaded machine; every wait ends as soon as its condition holds.
DEADLINE_SECONDS=20
INSTALLED=/usr/bin/vorl
METAINFO=/usr/share/metainfo/io.github.vorl.vorl.metainfo.xml

started=$SECONDS
failed=0
pass() { echo "PASS: $1"; }
fail() { echo "FAIL: $1"; failed=1; }
# check DESCRIPTION COMMAND...: passes when the command succeeds.
check() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}
# equal DESCRIPTION ACTUAL EXPECTED
equal() { if [ "$2" = "$3" ]; then pass "$1"; else fail "$1: expected '$3', got '$2'"; fi; }

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { fail "the package test needs root or sudo"; exit 1; }
  sudo=(sudo)
fi
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -q)

tmp=$(mktemp -d)
VORL_PID=
installed_here=0
# A run that stops half-way takes its package away again, so the machine is left as it was.
cleanup() {
  vorl_stop_program
  vorl_stop_xvfb
  if [ "$installed_here" -eq 1 ] && installed; then "${apt[@]}" purge vorl >/dev/null 2>&1; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

installed() { [ "$(dpkg-query -W -f='${Status}' vorl 2>/dev/null)" = "install ok installed" ]; }
not_installed() { ! installed; }

# True when the screenshot shows something that is not black inside an otherwise black screen,
# and that something holds the analog clock's light grey dial (192, 192, 192).
shows_clock() {
  local shot=$1 box
  box=$(convert "$shot" -bordercolor black -border 1 -fuzz 0 -trim -format '%w %h' info: 2>/dev/null) || return 1
  read -r w h <<<"$box"
  # A black screen trims to a 1 x 1 remnant; the clock face is 174 x 165 pixels.
  [ "$w" -gt 1 ] && [ "$w" -lt $((WIDTH / 2)) ] && [ "$h" -lt $((HEIGHT / 2)) ] || return 1
  # Read whole, not piped into grep -q: under pipefail a grep that stops early fails the pipe.
  local colours
  colours=$(convert "$shot" -format %c histogram:info:-) || return 1
  [[ $colours == *'#C0C0C0'* ]]
}

# A screenshot now shows the clock.
clock_shown() { import -window root "$tmp/saver.png" 2>/dev/null && shows_clock "$tmp/saver.png"; }
wait_for_clock() { vorl_wait_until "$DEADLINE_SECONDS" clock_shown; }

window_shown() { [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ]; }
wait_for_window() { vorl_wait_until "$DEADLINE_SECONDS" window_shown "$1"; }

# Every entry of the package is below /usr, belongs to root and has the usual mode: 0755 for
# folders and the program, 0644 for every other file.
contents_are_sane() {
  local perms owner path bad=0
  while read -r perms owner _ _ _ path; do
    case "$path" in
      ./ | ./usr/*) ;;
      *) echo "  outside /usr: $path"; bad=1 ;;
    esac
    [ "$owner" = 0/0 ] || { echo "  not owned by root: $owner $path"; bad=1; }
    case "$perms:$path" in
      d*) [ "$perms" = drwxr-xr-x ] || { echo "  folder mode $perms: $path"; bad=1; } ;;
      *:./usr/bin/vorl) [ "$perms" = -rwxr-xr-x ] || { echo "  program mode $perms"; bad=1; } ;;
      *) [ "$perms" = -rw-r--r-- ] || { echo "  file mode $perms: $path"; bad=1; } ;;
    esac
  done < <(dpkg-deb --fsys-tarfile "$deb" | tar --numeric-owner -tvf -)
  return "$bad"
}

# The watcher is the person's choice: nothing in the package starts it (or anything else) for every
# user at login, neither an autostart entry nor a user service.
starts_nothing_by_itself() {
  local found
  found=$(dpkg-deb --fsys-tarfile "$deb" | tar -tf - | grep -E 'autostart|/systemd/user|/dbus-1/services' || true)
  [ -z "$found" ] || { echo "  starts by itself: $found"; return 1; }
}

# What scripts/package needs, and python3 to list the zip.
vorl_install_missing "${VORL_RUN_PACKAGES[@]}" "${VORL_WINDOWS_PACKAGES[@]}" "${VORL_PACKAGING_PACKAGES[@]}" python3 ||
  { fail "the tools install"; exit 1; }

# A package left by an earlier run would stand in for the one built now.
if installed; then
  echo "Removing the vorl package left by an earlier run"
  "${apt[@]}" purge vorl >/dev/null
fi
check "no vorl package is installed before the test" not_installed

echo "== Building the package"
if ! made=$("$VORL_ROOT/scripts/package" 2>"$tmp/package.log"); then
  tail -30 "$tmp/package.log"
  fail "scripts/package makes the packages"
  exit 1
fi
deb=$(sed -n 1p <<<"$made")
zip=$(sed -n 2p <<<"$made")
if [ ! -f "$deb" ]; then
  fail "scripts/package makes a Debian package"
  exit 1
fi
pass "scripts/package makes $deb"
version=$(sed -n 's/^project(vorl VERSION \([0-9.]*\).*/\1/p' "$VORL_ROOT/CMakeLists.txt")
equal "the package's name" "$(basename "$deb")" "vorl_${version}_$(dpkg --print-architecture).deb"
equal "the package's version is the project's" "$(dpkg-deb -f "$deb" Version)" "$version"
equal "the package's section" "$(dpkg-deb -f "$deb" Section)" x11
check "the package has a maintainer" test -n "$(dpkg-deb -f "$deb" Maintainer)"
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in fonts-liberation2 libqt6widgets6 libc6 libwayland-client0 libxkbcommon0; do
  check "the package depends on $dependency" grep -qE "(^|, )$dependency( |,|$)" <<<"$depends"
done
equal "the package recommends the toolkit's Wayland plugin, for the dialog" "$(dpkg-deb -f "$deb" Recommends)" qt6-wayland
check "the package holds only root's files below /usr, with the usual modes" contents_are_sane
check "the package starts nothing by itself for every user" starts_nothing_by_itself
echo "   package size: $(stat -c %s "$deb") bytes, installed size: $(dpkg-deb -f "$deb" Installed-Size) KiB"

zip_members() { python3 -c 'import sys, zipfile; print(" ".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "$1"; }
# zip_member ZIP NAME: the member's bytes on standard output.
zip_member() { python3 -c 'import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))' "$1" "$2"; }
check "scripts/package makes the Windows zip" test -f "$zip"
equal "the Windows zip's name" "$(basename "$zip")" "vorl-${version}-windows-x86_64.zip"
equal "the Windows zip holds the saver, its notes and its licence" "$(zip_members "$zip")" "INSTALL.txt LICENSE.txt vorl.scr"
# The same oldest Windows as the program's header (tests/win32/check_imports.cmake holds the header to it).
check "the zip's INSTALL.txt names the oldest Windows the saver runs on" \
  grep -q "runs on 64-bit Windows Vista and every later Windows" < <(zip_member "$zip" INSTALL.txt)
# Notepad shows the licence as it stands only with CRLF line ends.
check "the zip's LICENSE.txt is LICENSE with CRLF line ends" cmp -s <(zip_member "$zip" LICENSE.txt) <(sed 's/$/\r/' "$VORL_ROOT/LICENSE")

echo "== The Windows saver: stripped, and the same bytes from other folders"
objdump=x86_64-w64-mingw32-objdump
# The TimeDateStamp of a PE file's header, which the linker fills with the time of the link
# unless it is told not to.
pe_time_stamp() {
  python3 -c 'import struct, sys
data = open(sys.argv[1], "rb").read()
header = struct.unpack_from("<I", data, 0x3C)[0]
print(struct.unpack_from("<I", data, header + 8)[0] if data[header:header + 4] == b"PE\0\0" else "not a PE file")' "$1"
}
# A copy of this tree without its builds, the zips made here, or its history.
copy_tree() {
  mkdir -p "$1" && tar -C "$VORL_ROOT" --exclude='./build*' --exclude=./.git --exclude='./*.zip' -cf - . | tar -C "$1" -xf -
}
zip_member "$zip" vorl.scr >"$tmp/vorl.scr"
sections=$("$objdump" -h "$tmp/vorl.scr" 2>&1)
check "the zipped vorl.scr is a Windows program with its resources" grep -q ' \.rsrc ' <<<"$sections"
check "the zipped vorl.scr has no debugging sections" test -z "$(grep ' \.debug' <<<"$sections")"
check "the zipped vorl.scr has no symbol table" grep -qx 'no symbols' < <("$objdump" -t "$tmp/vorl.scr" 2>&1)
equal "the zipped vorl.scr carries no time stamp" "$(pe_time_stamp "$tmp/vorl.scr")" 0
echo "   vorl.scr: $(stat -c %s "$tmp/vorl.scr") bytes, the zip: $(stat -c %s "$zip") bytes"
# Built from scratch one after the other, in folders of different depths and lengths, so that
# neither the paths nor the time can reach the bytes unseen.
for copy in "$tmp/first/vorl" "$tmp/second/a/longer/path/to/vorl"; do
  copy_tree "$copy"
  built_from=$SECONDS
  if copied_zip=$("$copy/scripts/package-windows" 2>"$tmp/copy.log"); then
    echo "   built and packed in $copy in $((SECONDS - built_from)) s"
    zip_member "$copied_zip" vorl.scr >"$tmp/copied.scr"
    check "vorl.scr built in $copy has the same bytes" cmp "$tmp/vorl.scr" "$tmp/copied.scr"
    check "the zip made in $copy has the same bytes" cmp "$zip" "$copied_zip"
  else
    tail -30 "$tmp/copy.log"
    fail "scripts/package-windows builds in $copy"
  fi
done

echo "== lintian"
lintian --fail-on error,warning --info "$deb" >"$tmp/lintian.log" 2>&1
lintian_status=$?
sed 's/^/   /' "$tmp/lintian.log"
equal "lintian reports no error and no warning" "$lintian_status" 0

echo "== Installing"
installed_here=1
if "${apt[@]}" install "$deb" >"$tmp/install.log" 2>&1; then
  pass "apt-get installs the package"
else
  tail -20 "$tmp/install.log"
  fail "apt-get installs the package"
  exit 1
fi
check "dpkg lists vorl as installed" installed
dpkg -L vorl >"$tmp/listing"
# The files only, not the folders, which other packages share.
while read -r path; do [ -d "$path" ] || echo "$path"; done <"$tmp/listing" >"$tmp/files"
for path in "$INSTALLED" /usr/share/man/man1/vorl.1.gz /usr/share/applications/vorl.desktop \
  /usr/share/icons/hicolor/48x48/apps/vorl.png /usr/share/icons/hicolor/256x256/apps/vorl.png \
  /usr/share/icons/hicolor/scalable/apps/vorl.svg /usr/share/doc/vorl/copyright "$METAINFO"; do
  check "the package installed $path" grep -qxF "$path" "$tmp/files"
done
check "the program is installed executable" test -x "$INSTALLED"
equal "vorl on the PATH is the installed program" "$(command -v vorl)" "$INSTALLED"

echo "== The installed program"
settings=$(mktemp -d "$tmp/config.XXXXXX")
# The installed program with a settings folder of its own and nothing of the caller's session;
# env runs it in its own place, so $! of a run in the background is the program itself.
run=(env -u XSCREENSAVER_WINDOW -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$settings" "$INSTALLED")
no_display=(env -u DISPLAY "${run[@]:1}")
for args in "--help" "" "/S" "/p 1234"; do
  # shellcheck disable=SC2086 # each row is a whole command line, split into its words
  "${no_display[@]}" $args >"$tmp/out" 2>"$tmp/err" </dev/null
  code=$?
  equal "vorl ${args:-(no arguments)} ends with status 0" "$code" 0
  check "vorl ${args:-(no arguments)} prints nothing" test ! -s "$tmp/out" -a ! -s "$tmp/err"
done
check "a command line that ends at once leaves the settings alone" test ! -e "$settings/VORL.INI"
"${no_display[@]}" /s >/dev/null 2>"$tmp/err" </dev/null
code=$?
equal "vorl /s without a display ends with status 1" "$code" 1
check "vorl /s without a display says why on standard error" test -s "$tmp/err"

vorl_start_xvfb "${WIDTH}x${HEIGHT}x24" || { fail "Xvfb starts"; exit 1; }
# The pointer rests in a corner the displays never reach, so it cannot end the saver.
xdotool mousemove $((WIDTH - 1)) $((HEIGHT - 1))
"${run[@]}" /s >"$tmp/out" 2>"$tmp/err" </dev/null &
VORL_PID=$!
if wait_for_clock; then
  pass "vorl /s shows the analog clock on a black screen"
else
  fail "vorl /s shows the analog clock on a black screen"
  # The last screenshot stays for a look at what was shown instead.
  [ -f "$tmp/saver.png" ] && cp "$tmp/saver.png" "$VORL_ROOT/build-package/saver-failed.png" &&
    echo "   last screenshot: $VORL_ROOT/build-package/saver-failed.png"
fi
equal "vorl /s writes the default settings (four records of 50 bytes)" "$(stat -c %s "$settings/VORL.INI" 2>/dev/null)" 200
xdotool key a
vorl_wait_exit "$DEADLINE_SECONDS"
equal "a typed key ends vorl /s with status 0" "$VORL_STATUS" 0
vorl_stop_program
check "vorl /s that works prints nothing" test ! -s "$tmp/out" -a ! -s "$tmp/err"

"${run[@]}" /c >"$tmp/out" 2>"$tmp/err" </dev/null &
VORL_PID=$!
check "vorl /c opens the Screen Saver Setup dialog" wait_for_window "Screen Saver Setup"
vorl_stop_program
check "vorl /c that works prints nothing" test ! -s "$tmp/out" -a ! -s "$tmp/err"
vorl_stop_xvfb

echo "== Manual page and desktop entry"
equal "man -w vorl finds the installed page" "$(man -w vorl 2>/dev/null)" /usr/share/man/man1/vorl.1.gz
page=$(MANWIDTH=80 man vorl 2>/dev/null)
check "man vorl renders the page" test -n "$page" -a -z "${page##*XSCREENSAVER_WINDOW*}"
check "the desktop entry is at /usr/share/applications/vorl.desktop" test -f /usr/share/applications/vorl.desktop
check "desktop-file-validate accepts the installed entry" desktop-file-validate /usr/share/applications/vorl.desktop
check "the desktop entry opens the settings dialog" grep -qx 'Exec=vorl /c' /usr/share/applications/vorl.desktop

echo "== AppStream"
# --strict fails on warnings and infos as well; --no-net leaves the screenshots' addresses unfetched.
appstreamcli validate --pedantic --strict --no-net "$METAINFO" >"$tmp/appstream.log" 2>&1
appstream_status=$?
sed 's/^/   /' "$tmp/appstream.log"
equal "appstreamcli validate --pedantic accepts the installed metainfo" "$appstream_status" 0
read -r launchable release_version release_date < <(python3 - "$METAINFO" <<'PY'
import sys, xml.etree.ElementTree as tree
component = tree.parse(sys.argv[1]).getroot()
release = component.find("releases/release")
print(component.findtext("launchable"), release.get("version"), release.get("date"))
PY
)
check "the metainfo launches the installed desktop entry" test -f "/usr/share/applications/$launchable"
equal "the metainfo's release is the project's version" "$release_version" "$version"
released=$(sed -n 's/^ -- .*>  //p' "$VORL_ROOT/docs/debian/changelog" | head -1)
equal "the metainfo's release date is the change log's" "$release_date" "$(date -u -d "$released" +%F)"

echo "== Removing"
if "${apt[@]}" purge vorl >"$tmp/remove.log" 2>&1; then
  pass "apt-get removes the package"
else
  tail -20 "$tmp/remove.log"
  fail "apt-get removes the package"
fi
check "dpkg no longer lists vorl" not_installed
left=0
while read -r path; do
  if [ -e "$path" ] || [ -L "$path" ]; then
    echo "   left behind: $path"
    left=1
  fi
done <"$tmp/files"
equal "none of the package's $(wc -l <"$tmp/files") files is left" "$left" 0
check "the package's documentation folder is gone" test ! -e /usr/share/doc/vorl

echo "   package test took $((SECONDS - started)) s"
if [ "$failed" -eq 0 ]; then echo "PASS: package test"; else echo "FAIL: package test"; fi
exit "$failed"
