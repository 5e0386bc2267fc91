#!/usr/bin/python3
"""A stand-in for logind on a private system bus, for the end-to-end tests: one session, "1",
whatever process asks, with its LockedHint and its Lock and Unlock signals.

As logind does, Session.Lock() (and Manager.LockSession, LockSessions) only emits the session's
Lock signal, for its locker to act on; the locker (or a test) then reports the lock with
SetLockedHint(true). Start it on the bus that DBUS_SYSTEM_BUS_ADDRESS names; it prints "ready"
once it owns its name."""

import sys

import dbus
import dbus.lowlevel
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SERVICE = "org.freedesktop.login1"
MANAGER = "org.freedesktop.login1.Manager"
SESSION = "org.freedesktop.login1.Session"
PROPERTIES = "org.freedesktop.DBus.Properties"
SESSION_PATH = "/org/freedesktop/login1/session/_31"


class Session(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, SESSION_PATH)
        self.locked = False

    # The session's Lock and Unlock are both a method and a signal of the same name; the
    # signals go out as plain messages, since a class here can hold only one of each name.
    def emit(self, name):
        self.connection.send_message(dbus.lowlevel.SignalMessage(SESSION_PATH, SESSION, name))

    @dbus.service.method(SESSION, in_signature="", out_signature="")
    def Lock(self):
        self.emit("Lock")

    @dbus.service.method(SESSION, in_signature="", out_signature="")
    def Unlock(self):
        self.emit("Unlock")

    @dbus.service.method(SESSION, in_signature="b", out_signature="")
    def SetLockedHint(self, locked):
        locked = bool(locked)
        if locked == self.locked:
            return
        self.locked = locked
        self.PropertiesChanged(SESSION, {"LockedHint": dbus.Boolean(locked)}, [])

    def properties(self):
        return {
            "Id": dbus.String("1"),
            "Active": dbus.Boolean(True),
            "LockedHint": dbus.Boolean(self.locked),
            "Type": dbus.String("x11"),
        }

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface != SESSION or name not in self.properties():
            raise dbus.exceptions.DBusException("no such property", name="org.freedesktop.DBus.Error.UnknownProperty")
        return self.properties()[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return self.properties() if interface == SESSION else {}

    @dbus.service.signal(PROPERTIES, signature="sa{sv}as")
    def PropertiesChanged(self, interface, changed, invalidated):
        pass


class Manager(dbus.service.Object):
    def __init__(self, bus, session):
        super().__init__(bus, "/org/freedesktop/login1")
        self.session = session

    @dbus.service.method(MANAGER, in_signature="u", out_signature="o")
    def GetSessionByPID(self, pid):
        return dbus.ObjectPath(SESSION_PATH)

    @dbus.service.method(MANAGER, in_signature="s", out_signature="o")
    def GetSession(self, session_id):
        if session_id not in ("1", "auto", ""):
            raise dbus.exceptions.DBusException("no session " + session_id, name="org.freedesktop.login1.NoSuchSession")
        return dbus.ObjectPath(SESSION_PATH)

    @dbus.service.method(MANAGER, in_signature="s", out_signature="")
    def LockSession(self, session_id):
        self.session.Lock()

    @dbus.service.method(MANAGER, in_signature="s", out_signature="")
    def UnlockSession(self, session_id):
        self.session.Unlock()

    @dbus.service.method(MANAGER, in_signature="", out_signature="")
    def LockSessions(self):
        self.session.Lock()


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SystemBus()
    session = Session(bus)
    Manager(bus, session)
    name = dbus.service.BusName(SERVICE, bus)  # noqa: F841 (kept for the life of the loop)
    print("ready", flush=True)
    GLib.MainLoop().run()


if __name__ == "__main__":
    sys.exit(main())
