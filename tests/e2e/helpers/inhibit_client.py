#!/usr/bin/python3
"""A program that holds idle off as browsers and players do on X11: org.freedesktop.ScreenSaver's
Inhibit on the session bus. Usage: inhibit_client.py SECONDS: prints "inhibited" once it holds
the inhibit, calls UnInhibit after SECONDS and prints "released", then stays on the bus until it
is ended (ended earlier, it leaves the bus with the inhibit held)."""

import sys
import time

import dbus


def main():
    hold = float(sys.argv[1])
    bus = dbus.SessionBus()
    saver = dbus.Interface(bus.get_object("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver"),
                           "org.freedesktop.ScreenSaver")
    cookie = saver.Inhibit("inhibit_client", "a film plays")
    print("inhibited", flush=True)
    time.sleep(hold)
    saver.UnInhibit(cookie)
    print("released", flush=True)
    while True:
        time.sleep(60)


if __name__ == "__main__":
    sys.exit(main())
