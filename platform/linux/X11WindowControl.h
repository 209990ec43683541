#pragma once

#include "platform/WindowControl.h"

#include <xcb/xcb.h>

#include <QHash>
#include <QMargins>
#include <QMetaObject>
#include <QTimer>

#include <memory>
#include <optional>

class DesktopEntries;
class QSocketNotifier;
class X11Connection;

// Window control through an EWMH window manager. The frame is the window's
// geometry in root coordinates widened by _NET_FRAME_EXTENTS (the window
// manager's border) and narrowed by _GTK_FRAME_EXTENTS (the invisible shadow of
// a window that draws its own border). A new frame is asked for with
// _NET_MOVERESIZE_WINDOW at NorthWest gravity, after clearing the maximised
// and full-screen states. Nothing under Wayland.
//
// Setting a frame down is a few steps, each taken when the window's events
// (ConfigureNotify, PropertyNotify of its state and extents) show that the
// last one has taken, or when its wait of settleMs ends: the main thread never
// waits on the window manager. The events are read from `x` here alone,
// through a socket notifier that is on only while a placement runs.
class X11WindowControl final : public WindowControl {
  Q_OBJECT
 public:
  // How long a placement waits for the window manager, at each of its steps.
  static constexpr int settleMs = 100;

  // `x` (null: no X server) and `entries` are borrowed.
  X11WindowControl(X11Connection* x, DesktopEntries& entries, QObject* parent = nullptr);
  ~X11WindowControl() override;

  std::optional<WindowId> focusedWindow(const RunningApp& app) override;
  std::optional<QString> title(WindowId window) override;
  std::optional<QRect> frame(WindowId window) override;
  bool setFrame(WindowId window, const QRect& frame) override;

  // Placements under way (for tests).
  int placing() const { return int(placements_.size()); }

  // A window's title and frame in two steps, for a caller that asks for more
  // before it waits (X11WindowLook): asked, then read, or forgotten. Only
  // with a usable connection.
  struct Asked;
  Asked ask(WindowId window);
  std::optional<QString> readTitle(const Asked& asked);
  std::optional<QRect> readFrame(const Asked& asked);
  void forget(const Asked& asked);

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
  struct Placement;
  struct TitleAsked {
    xcb_get_property_cookie_t netName, wmName;
  };
  struct GeometryAsked {
    xcb_translate_coordinates_cookie_t at;
    xcb_get_geometry_cookie_t size;
    xcb_get_property_cookie_t border, shadow;
  };

  TitleAsked askTitle(xcb_window_t window);
  std::optional<QString> readTitle(const TitleAsked& asked);
  GeometryAsked askGeometry(xcb_window_t window);
  std::optional<Geometry> readGeometry(const GeometryAsked& asked);
  std::optional<Geometry> geometry(xcb_window_t window) { return readGeometry(askGeometry(window)); }
  bool hasSizeStates(xcb_window_t window);
  void request(xcb_window_t window, const QRect& target, const Geometry& now);
  // Takes the placement's next step if its current one is done, or `late`.
  void advance(xcb_window_t window, bool late);
  void finish(xcb_window_t window);
  void readEvents();
  void watchEvents(bool on);

  X11Connection* x_;
  DesktopEntries& entries_;
  QHash<xcb_window_t, std::shared_ptr<Placement>> placements_;
  std::unique_ptr<QSocketNotifier> events_;
  // Events that our own round trips took off the socket wait in xcb's queue,
  // where the notifier cannot see them: read before the loop sleeps.
  QMetaObject::Connection beforeSleep_;
};

struct X11WindowControl::Asked {
  TitleAsked title;
  GeometryAsked geometry;
};
