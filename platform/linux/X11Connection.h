#pragma once

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// Our own connection to the X server (also under XWayland). The desktop layer
// (LinuxDesktop) opens one and lends it to its X11 backends; a test opens its
// own. Independent of Qt's platform plugin, so it works the same under the
// offscreen platform in tests. Main thread only.
class X11Connection {
 public:
  // Connects to `display` (null: $DISPLAY); nothing when there is no X server.
  static std::unique_ptr<X11Connection> open(const char* display = nullptr);

  ~X11Connection();
  X11Connection(const X11Connection&) = delete;
  X11Connection& operator=(const X11Connection&) = delete;

  xcb_connection_t* connection() const { return connection_; }
  xcb_ewmh_connection_t* ewmh() { return &ewmh_; }
  xcb_window_t root() const { return root_; }
  int screenNumber() const { return screen_; }

  // Interned once per connection: an atom lives as long as the server.
  xcb_atom_t atom(const char* name);
  // The names of `atoms`, those not known yet asked for at once; empty for
  // one that has no name.
  QList<QString> atomNames(const QList<xcb_atom_t>& atoms);
  // A window's property as raw bytes; nothing when it is not set.
  std::optional<QByteArray> property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, uint32_t maxLongs = 1024);
  // The EWMH window manager's check window, when an EWMH window manager runs.
  std::optional<xcb_window_t> windowManagerCheck();

  // True when the session is Wayland (we may still reach XWayland).
  static bool isWaylandSession();
  // `x` when other programs' windows can be reached through it: an X11
  // session and a connection that has not failed; else null.
  static X11Connection* usable(X11Connection* x);

 private:
  X11Connection() = default;
  xcb_connection_t* connection_ = nullptr;
  xcb_ewmh_connection_t ewmh_{};
  xcb_window_t root_ = 0;
  int screen_ = 0;
  QHash<QByteArray, xcb_atom_t> atoms_;
  QHash<xcb_atom_t, QString> names_;
};
