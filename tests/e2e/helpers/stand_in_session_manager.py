#!/usr/bin/python3
"""A stand-in for gnome-session's session manager on the session bus, for the end-to-end tests
under mutter (gnome-session itself does not run headless without a whole GNOME session): its
inhibitors, as programs hold them while a film plays.

  stand_in_session_manager.py            serves org.gnome.SessionManager; prints "ready"
  stand_in_session_manager.py asked-only  the same without the InhibitedActions property, which
                                          mutter 43 follows itself: only IsInhibited tells
  stand_in_session_manager.py unsignalled the same, nor InhibitorAdded and InhibitorRemoved
  stand_in_session_manager.py hold FLAGS  a program that inhibits FLAGS (8: idle, 4: suspend)
                                          and prints "held", until its input ends

As gnome-session does, Inhibit returns a cookie, Uninhibit ends it, an inhibitor ends when its
caller leaves the bus, IsInhibited(flags) says whether any inhibitor holds one of the flags,
InhibitorAdded and InhibitorRemoved are signalled, and InhibitedActions is a property."""

import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SERVICE = "org.gnome.SessionManager"
PATH = "/org/gnome/SessionManager"
MANAGER = "org.gnome.SessionManager"
PROPERTIES = "org.freedesktop.DBus.Properties"


class Manager(dbus.service.Object):
    def __init__(self, bus, published, signalled):
        super().__init__(bus, PATH)
        self.bus = bus
        self.published = published
        self.signalled = signalled
        self.inhibitors = {}  # cookie: (caller, flags)
        self.last_cookie = 0
        self.watches = {}

    def inhibited_actions(self):
        flags = 0
        for _, inhibited in self.inhibitors.values():
            flags |= inhibited
        return flags

    def changed(self):
        if self.published:
            self.PropertiesChanged(MANAGER, {"InhibitedActions": dbus.UInt32(self.inhibited_actions())}, [])

    @dbus.service.method(MANAGER, in_signature="susu", out_signature="u", sender_keyword="caller")
    def Inhibit(self, app_id, toplevel_xid, reason, flags, caller=None):
        self.last_cookie += 1
        cookie = self.last_cookie
        self.inhibitors[cookie] = (caller, int(flags))
        if caller not in self.watches:
            self.watches[caller] = self.bus.watch_name_owner(caller, lambda owner, c=caller: self.left(c, owner))
        if self.signalled:
            self.InhibitorAdded(dbus.ObjectPath(f"{PATH}/Inhibitor{cookie}"))
        self.changed()
        return dbus.UInt32(cookie)

    @dbus.service.method(MANAGER, in_signature="u", out_signature="")
    def Uninhibit(self, cookie):
        if int(cookie) not in self.inhibitors:
            raise dbus.exceptions.DBusException("no such inhibitor", name="org.gnome.SessionManager.GeneralError")
        self.end(int(cookie))

    @dbus.service.method(MANAGER, in_signature="u", out_signature="b")
    def IsInhibited(self, flags):
        return dbus.Boolean(self.inhibited_actions() & int(flags) != 0)

    def end(self, cookie):
        del self.inhibitors[cookie]
        if self.signalled:
            self.InhibitorRemoved(dbus.ObjectPath(f"{PATH}/Inhibitor{cookie}"))
        self.changed()

    def left(self, caller, owner):
        if owner:
            return
        for cookie in [c for c, (who, _) in self.inhibitors.items() if who == caller]:
            self.end(cookie)

    @dbus.service.signal(MANAGER, signature="o")
    def InhibitorAdded(self, path):
        pass

    @dbus.service.signal(MANAGER, signature="o")
    def InhibitorRemoved(self, path):
        pass

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface != MANAGER or name != "InhibitedActions" or not self.published:
            raise dbus.exceptions.DBusException("no such property", name="org.freedesktop.DBus.Error.UnknownProperty")
        return dbus.UInt32(self.inhibited_actions())

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        if interface != MANAGER or not self.published:
            return {}
        return {"InhibitedActions": dbus.UInt32(self.inhibited_actions())}

    @dbus.service.signal(PROPERTIES, signature="sa{sv}as")
    def PropertiesChanged(self, interface, changed, invalidated):
        pass


def serve(mode):
    bus = dbus.SessionBus()
    Manager(bus, published=mode == "", signalled=mode != "unsignalled")
    name = dbus.service.BusName(SERVICE, bus)  # noqa: F841 (kept for the life of the loop)
    print("ready", flush=True)
    GLib.MainLoop().run()


def hold(flags):
    bus = dbus.SessionBus()
    manager = dbus.Interface(bus.get_object(SERVICE, PATH), MANAGER)
    cookie = manager.Inhibit("vorl-test-player", dbus.UInt32(0), "playing a film", dbus.UInt32(flags))
    print("held", flush=True)
    sys.stdin.read()
    manager.Uninhibit(cookie)


def main():
    DBusGMainLoop(set_as_default=True)
    if len(sys.argv) == 3 and sys.argv[1] == "hold":
        hold(int(sys.argv[2]))
    else:
        serve(sys.argv[1] if len(sys.argv) == 2 else "")


if __name__ == "__main__":
    sys.exit(main())
