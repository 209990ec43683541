#pragma once

#include <QList>
#include <QRect>
#include <QString>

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

}  // namespace x11
