#pragma once

#include "platform/WindowControl.h"

#include <xcb/xcb.h>

#include <QMargins>

#include <functional>
#include <optional>

class DesktopEntries;
class X11Connection;

// Window control through an EWMH window manager. The frame is the window's
// geometry in root coordinates widened by _NET_FRAME_EXTENTS (the window
// manager's border) and narrowed by _GTK_FRAME_EXTENTS (the invisible shadow of
// a window that draws its own border). A new frame is asked for with
// _NET_MOVERESIZE_WINDOW at NorthWest gravity, after clearing the maximised
// and full-screen states. Nothing under Wayland. The events this waits for are
// read from `x` here alone.
class X11WindowControl final : public WindowControl {
  Q_OBJECT
 public:
  // How long setFrame waits for the window manager, at each of its two steps.
  static constexpr int settleMs = 100;

  // `x` (null: no X server) and `entries` are borrowed.
  X11WindowControl(X11Connection* x, DesktopEntries& entries, QObject* parent = nullptr);

  std::optional<WindowId> focusedWindow(const RunningApp& app) override;
  std::optional<QString> title(WindowId window) override;
  std::optional<QRect> frame(WindowId window) override;
  bool setFrame(WindowId window, const QRect& frame) override;

 private:
  struct Geometry {
    QRect client;  // root coordinates, the client's border included
    int borderWidth = 0;
    QMargins border;  // _NET_FRAME_EXTENTS
    QMargins shadow;  // _GTK_FRAME_EXTENTS
    QPoint origin;  // of global coordinates, in root coordinates
    // The frame the user sees, in global coordinates.
    QRect outer() const { return client.marginsAdded(border).marginsRemoved(shadow).translated(-origin); }
    bool sameExtents(const Geometry& other) const { return border == other.border && shadow == other.shadow; }
  };
  std::optional<Geometry> geometry(xcb_window_t window);
  void clearSizeStates(xcb_window_t window);
  void request(xcb_window_t window, const QRect& target, const Geometry& now);
  // Reads events for `window` until `done` holds or settleMs pass.
  bool waitUntil(xcb_window_t window, const std::function<bool()>& done);

  X11Connection* x_;
  DesktopEntries& entries_;
};
