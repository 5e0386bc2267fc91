#!/usr/bin/python3
"""Drives a headless mutter as a person at its desk would: pointer, keys and screenshots.

Input goes through a remote-desktop session of mutter's D-Bus API; screenshots through a screen
cast of each monitor linked to it, one frame of the monitor's PipeWire stream taken with
gstreamer, the pointer drawn in. The session lasts as long as this program. Arguments: the
monitors' connectors in the order of the desktop's outputs. Commands: see desk_commands.py.
"""
import subprocess
import sys

import dbus
import dbus.mainloop.glib
from gi.repository import GLib

from desk_commands import serve

BTN_LEFT = 0x110
CURSOR_EMBEDDED = 1
KEYSYMS = {"Return": 0xFF0D, "Escape": 0xFF1B, "Shift_L": 0xFFE1, "space": 0x20}
DESKTOP = "org.gnome.Mutter.RemoteDesktop"
CAST = "org.gnome.Mutter.ScreenCast"


class MutterDesk:
    def __init__(self, connectors):
        dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
        self.bus = dbus.SessionBus()
        desktop = self.bus.get_object(DESKTOP, "/org/gnome/Mutter/RemoteDesktop")
        session = self.bus.get_object(DESKTOP, dbus.Interface(desktop, DESKTOP).CreateSession())
        self.input = dbus.Interface(session, DESKTOP + ".Session")
        session_id = dbus.Interface(session, dbus.PROPERTIES_IFACE).Get(DESKTOP + ".Session", "SessionId")
        cast = self.bus.get_object(CAST, "/org/gnome/Mutter/ScreenCast")
        cast_session = dbus.Interface(
            self.bus.get_object(CAST, dbus.Interface(cast, CAST).CreateSession(
                {"remote-desktop-session-id": session_id})), CAST + ".Session")
        self.streams = []  # per output: {"path", "node", "origin"}
        for connector in connectors:
            path = cast_session.RecordMonitor(connector, {"cursor-mode": dbus.UInt32(CURSOR_EMBEDDED)})
            stream = {"path": path, "node": None, "origin": (0, 0)}
            self.streams.append(stream)
            dbus.Interface(self.bus.get_object(CAST, path), CAST + ".Stream").connect_to_signal(
                "PipeWireStreamAdded", lambda node, stream=stream: stream.update(node=int(node)))
        self.input.Start()
        context = GLib.MainContext.default()
        deadline = GLib.get_monotonic_time() + 10 * 1000000
        while any(s["node"] is None for s in self.streams) and GLib.get_monotonic_time() < deadline:
            context.iteration(True)
        if any(s["node"] is None for s in self.streams):
            raise RuntimeError("the screen casts did not start")
        for stream in self.streams:
            parameters = dbus.Interface(self.bus.get_object(CAST, stream["path"]), dbus.PROPERTIES_IFACE).Get(
                CAST + ".Stream", "Parameters")
            stream["origin"] = tuple(int(v) for v in parameters["position"])
        # mutter drops the first key of a new remote-desktop keyboard: that one is a Shift.
        self.key("Shift_L")
        self.settle()

    def to(self, x, y):
        # An absolute position is given within a stream: the one of the output that holds it.
        stream = max((s for s in self.streams if s["origin"][0] <= x and s["origin"][1] <= y),
                     key=lambda s: s["origin"])
        self.input.NotifyPointerMotionAbsolute(stream["path"], float(x - stream["origin"][0]),
                                               float(y - stream["origin"][1]))

    def by(self, dx, dy):
        self.input.NotifyPointerMotionRelative(float(dx), float(dy))

    def click(self):
        self.input.NotifyPointerButton(BTN_LEFT, True)
        self.input.NotifyPointerButton(BTN_LEFT, False)

    def key(self, name):
        # mutter finds the key and the level (Shift) for a keysym itself.
        keysym = dbus.UInt32(KEYSYMS.get(name) or ord(name))
        self.input.NotifyKeyboardKeysym(keysym, True)
        self.input.NotifyKeyboardKeysym(keysym, False)

    def settle(self):
        # The calls return once mutter has the events; a round trip after them puts them before
        # whatever the caller does next.
        self.bus.get_object(DESKTOP, "/org/gnome/Mutter/RemoteDesktop").Introspect(
            dbus_interface="org.freedesktop.DBus.Introspectable")

    def shot(self, output, path):
        # A new consumer of the stream gets a frame at once; the pipeline ends after one.
        subprocess.run(["gst-launch-1.0", "-q", "pipewiresrc", f"path={self.streams[output]['node']}",
                        "num-buffers=1", "!", "videoconvert", "!", "pngenc", "!", "filesink", f"location={path}"],
                       check=True, timeout=10, stdout=subprocess.DEVNULL)


if __name__ == "__main__":
    serve(MutterDesk(sys.argv[1:]))
