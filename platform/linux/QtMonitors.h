#pragma once

#include "platform/Monitors.h"

#include <QPoint>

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

  // Global coordinates are X root coordinates less this point, the main
  // monitor's top-left corner: the one place where the two meet.
  static QPoint globalOrigin();
  // A monitor's name: its maker and model where known, else its connector's.
  static QString nameFor(const QString& maker, const QString& model, const QString& connector);

 private:
  X11Connection* x_;
};
