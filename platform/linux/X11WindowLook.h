#pragma once

#include "platform/WindowLook.h"

#include "platform/linux/X11Clients.h"

#include <xcb/xcb.h>

#include <optional>

class DesktopEntries;
class QtMonitors;
class X11Connection;
class X11WindowControl;
class X11WindowTrust;

// The window placer's look on X11, with one wait on the server: every request
// (the window manager's check, the monitors and the work area, the active
// window) goes out before the first reply is read, and with them those of the
// window that was active last time (its title, geometry and extents). Only
// when the focus has moved to another window does the look wait a second
// time, for that window's, and for what tells its program (class, pid, type),
// which a window keeps for its life and is kept here while it has the focus.
// At rest that is ten small requests.
class X11WindowLook final : public WindowLook {
  Q_OBJECT
 public:
  // All borrowed; `x` null: no X server.
  X11WindowLook(X11Connection* x, DesktopEntries& entries, X11WindowTrust& trust, QtMonitors& monitors,
                X11WindowControl& control, QObject* parent = nullptr);

  Seen look() override;

 private:
  X11Connection* x_;
  DesktopEntries& entries_;
  X11WindowTrust& trust_;
  QtMonitors& monitors_;
  X11WindowControl& control_;
  // The window in front at the last look, described.
  std::optional<X11Client> lastActive_;
};
