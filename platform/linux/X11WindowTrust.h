#pragma once

#include "platform/WindowTrust.h"

#include <xcb/xcb.h>

class X11Connection;

// Window control on X11: granted when an EWMH window manager runs and
// advertises both _NET_ACTIVE_WINDOW and _NET_MOVERESIZE_WINDOW in
// _NET_SUPPORTED, the requests the window placer sends. Never under Wayland,
// even with XWayland at hand: there the compositor keeps other windows out of reach.
class X11WindowTrust final : public WindowTrust {
  Q_OBJECT
 public:
  // `x` is borrowed; null means there is no X server.
  explicit X11WindowTrust(X11Connection* x, QObject* parent = nullptr);

  Denial denial() override;

  // The same in two steps, for a caller that asks for more before it waits
  // (X11WindowLook). Once a window manager is known, one request: whether
  // its check window still points at itself (a manager that quits takes it
  // along), and what it supports is what it said when it started.
  struct Asked {
    bool sent = false;
    xcb_get_property_cookie_t check{};
  };
  Asked ask();
  Denial read(const Asked& asked);
  void forget(const Asked& asked);

 private:
  // Asks the root window afresh: the manager's check window, then what it supports.
  Denial askAfresh();

  X11Connection* x_;
  xcb_window_t knownCheck_ = XCB_WINDOW_NONE;
  Denial knownDenial_ = Denial::NoWindowManager;  // of knownCheck_'s manager
};
