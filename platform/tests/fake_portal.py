#!/usr/bin/python3
# A stand-in for the desktop portal's settings on the session bus. Answers
# color-scheme with the scheme it was started with ("error" answers every Read
# with an error), says "ready" once it owns its name, and through the test's own
# interface changes the scheme (emitting SettingChanged) and tells how often it was asked.
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

SETTINGS = "org.freedesktop.portal.Settings"
TEST = "org.orvik.TestPortal"
APPEARANCE = ("org.freedesktop.appearance", "color-scheme")


class Portal(dbus.service.Object):
    def __init__(self, bus, scheme):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.scheme = scheme
        self.asked = 0

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
    def Read(self, group, key):
        self.asked += 1
        if self.scheme == "error" or (group, key) != APPEARANCE:
            raise dbus.exceptions.DBusException("no such setting", name="org.freedesktop.portal.Error.NotFound")
        # As the portal does: the value inside one variant more than the signature's.
        return dbus.UInt32(int(self.scheme), variant_level=2)

    @dbus.service.signal(SETTINGS, signature="ssv")
    def SettingChanged(self, group, key, value):
        pass

    @dbus.service.method(TEST, in_signature="u", out_signature="")
    def SetScheme(self, scheme):
        self.scheme = str(scheme)
        self.SettingChanged(*APPEARANCE, dbus.UInt32(scheme, variant_level=1))

    @dbus.service.method(TEST, in_signature="", out_signature="u")
    def Asked(self):
        return self.asked


dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
portal = Portal(bus, sys.argv[1])
name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus, do_not_queue=True)
print("ready", flush=True)
GLib.MainLoop().run()
