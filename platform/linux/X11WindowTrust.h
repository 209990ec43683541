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
  // (X11WindowLook): every request at once, the window manager's check
  // window asked after as it was last time, so that only a new window
  // manager costs a second wait.
  struct Asked {
    bool sent = false;
    xcb_get_property_cookie_t rootCheck{}, lastCheck{}, supported{};
  };
  Asked ask();
  Denial read(const Asked& asked);

 private:
  X11Connection* x_;
  xcb_window_t lastCheck_ = XCB_WINDOW_NONE;
};
