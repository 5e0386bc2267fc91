#!/usr/bin/env bash
# The saver under KDE's compositor, kwin (its virtual backend, with one output and with two, no
# X server), a terminal open on each output first: every output black with the clock on the
# first, no pointer drawn, a move, a click and a key on any output ending the run, and keys for
# no one but the saver. kwin offers the layer shell, so each output has an overlay surface of the
# saver's that holds the keyboard: a window opened during the run stays below it and gets no key.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/desktops/desktop_lib.sh"
command -v kwin_wayland >/dev/null || { e2e_fail "kwin_wayland is installed"; e2e_finish; exit; }

for outputs in 1 2; do
  on="$outputs output(s)"
  e2e_check "$on: kwin starts" desk_start_kwin "$outputs"
  e2e_check "$on: its fake input and screenshots drive it" desk_driver
  desk_check_saver "$on"

  # A window opened during the run: kwin lists it (the saver's surfaces are not windows) but it
  # stays below the overlay, and the keys stay with the saver.
  desk_start_saver 9
  e2e_check "$on: black before a later window" vorl_wait_until 10 desk_all_black
  e2e_check "$on: a terminal opens during the run" desk_terminal late
  e2e_check "$on: kwin has its window" vorl_wait_until 10 desk_kwin_has_window late
  e2e_check "$on: every output stays black" desk_all_black
  desk_type_command
  e2e_expect_exit "$on: keys then do nothing" running 1
  e2e_check "$on: and do not reach the later window" test ! -e "$DESK_HOME/home/late/typed"
  desk by 10 10
  e2e_expect_exit "$on: a pointer movement ends the run" 0 5
  e2e_check "$on: without the saver the later window takes the keys" desk_terminal_has_keyboard late
  desk_stop
done

e2e_finish
