#pragma once

#include "platform/Monitors.h"
#include "platform/linux/X11RandrMonitors.h"

#include <xcb/xcb.h>

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <tuple>

class X11Connection;

// The displays as Qt knows them (QGuiApplication::screens(), the primary as
// the main monitor), in the X server's device pixels. Their visible frames are
// worked out here rather than taken from QScreen::availableGeometry(), which
// Qt's X11 plugin makes the whole screen once there are two monitors: each
// monitor less the struts (_NET_WM_STRUT_PARTIAL) of the panels on it, or with
// one monitor, the window manager's _NET_WORKAREA within it. No Linux display
// reports a cut-out, so safe-area insets are always empty.
class QtMonitors final : public Monitors {
  Q_OBJECT
 public:
  // `x` is borrowed; null (or a Wayland session) leaves visible frames whole.
  explicit QtMonitors(X11Connection* x, QObject* parent = nullptr);

  QList<Monitor> monitors() override;

  // The same in two steps, for a caller that asks for more before it waits
  // (X11WindowLook).
  // The screens as Qt has them: their names, frames and scales.
  using Shape = QList<std::tuple<QString, QRect, qreal>>;
  struct Asked {
    bool x11 = false;
    // Asked only when Qt's screens have changed since: the X server's
    // monitors change with them, and Qt hears of it on its own connection.
    std::optional<x11::RandrAsked> randr;
    Shape shape;
    // The current desktop and the work areas, with one screen.
    std::optional<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> workArea;
  };
  Asked ask();
  QList<Monitor> read(const Asked& asked);
  void forget(const Asked& asked);

  // Global coordinates are X root coordinates less this point, the main
  // monitor's top-left corner: the one place where the two meet.
  static QPoint globalOrigin();
  // A monitor's name: its maker and model where known, else its connector's.
  static QString nameFor(const QString& maker, const QString& model, const QString& connector);

 private:
  X11Connection* x_;
  // Whether the X server speaks RandR 1.5, once it has said.
  std::optional<bool> randr15_;
  // Its monitors when Qt's screens were last `randrShape_`.
  QList<x11::RandrMonitor> randr_;
  std::optional<Shape> randrShape_;
};
