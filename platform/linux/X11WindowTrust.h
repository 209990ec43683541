#pragma once

#include "platform/WindowTrust.h"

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

 private:
  X11Connection* x_;
};
