#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

class X11Connection;

namespace x11 {

struct RandrMonitor {
  QString name;  // what Qt names its screen
  QRect frame;  // root coordinates, device pixels
  bool primary = false;
};

// The X server's monitors (RandR 1.5 GetMonitors), exact in device pixels where
// Qt divides a screen's size by its scale and rounds. Asked on the wire, as the
// system has no xcb-randr headers; empty when the server has no RandR 1.5.
QList<RandrMonitor> randrMonitors(X11Connection& x);

// The same in two steps, for a caller that asks for more before it waits.
// `speaks15` is what an earlier answer told of the server's version: the
// version is asked for only while it is not known, and nothing at all of a
// server that does not speak 1.5.
struct RandrAsked {
  unsigned version = 0, monitors = 0;
};
RandrAsked askRandr(X11Connection& x, std::optional<bool> speaks15);
QList<RandrMonitor> readRandr(X11Connection& x, const RandrAsked& asked, std::optional<bool>& speaks15);

}  // namespace x11
