#pragma once

#include "platform/WindowLook.h"

#include "platform/linux/QtMonitors.h"
#include "platform/linux/X11Clients.h"
#include "platform/linux/X11WindowControl.h"
#include "platform/linux/X11WindowTrust.h"

#include <xcb/xcb.h>

#include <optional>

class DesktopEntries;
class X11Connection;

// The window placer's look on X11, with one wait on the server: every request
// (the window manager's check, the monitors and the work area, the active
// window) goes out before the first reply is read, and with them those of the
// window that was active last time (its title, geometry and extents). Only
// when the focus has moved to another window does the look wait a second
// time, for that window's, and for what tells its program (class, pid, type),
// which a window keeps for its life and is kept here while it has the focus
// (and its process stays the same: the server gives a gone window's id again).
// At rest that is ten small requests. Taken in two halves, the answers are
// read where they wait in the socket, with no wait at all.
class X11WindowLook final : public WindowLook {
  Q_OBJECT
 public:
  // All borrowed; `x` null: no X server.
  X11WindowLook(X11Connection* x, DesktopEntries& entries, X11WindowTrust& trust, QtMonitors& monitors,
                X11WindowControl& control, QObject* parent = nullptr);

  Seen look() override;
  void ask() override;
  Seen answered() override;
  void forget() override;

 private:
  struct Asked {
    X11WindowTrust::Asked trust{};
    QtMonitors::Asked displays{};
    std::optional<xcb_get_property_cookie_t> active{};
    std::optional<X11WindowControl::Asked> shown{};
    // Of the window last in front: an id the server gave again to another
    // program's window tells by its process.
    std::optional<xcb_get_property_cookie_t> pid{};
  };

  X11Connection* x_;
  DesktopEntries& entries_;
  X11WindowTrust& trust_;
  QtMonitors& monitors_;
  X11WindowControl& control_;
  // The window in front at the last look, described.
  std::optional<X11Client> lastActive_;
  // What the last ask() sent, until it is answered or forgotten.
  std::optional<Asked> asked_;
};
