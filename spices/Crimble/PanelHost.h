#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>

class CrimbleSpice;

// A screen as the shelf places itself on it, in Qt's coordinates (y grows
// downwards): its full frame, the part the desktop's panels leave free, and
// the height at its top that a camera housing takes (none on Linux).
struct ShelfScreen {
  QRect geometry;
  QRect availableGeometry;
  int topInset = 0;
};

// The floating window that holds the strip: frameless, above other windows,
// on every workspace, out of the taskbar and pager, and never taking the focus.
class PanelWindow {
 public:
  virtual ~PanelWindow() = default;
  virtual QSize size() const = 0;
  virtual QPoint position() const = 0;
  virtual void move(QPoint topLeft) = 0;
  // Shows it in front of its layer without activating it.
  virtual void orderFront() = 0;
  virtual void orderOut() = 0;
};

// What the shelf asks of the desktop for its panel.
class PanelHost {
 public:
  virtual ~PanelHost() = default;
  // The primary screen; none when there is no screen at all.
  virtual std::optional<ShelfScreen> mainScreen() const = 0;
  // A new, hidden window of `size` at the origin, showing the strip on `spice`.
  virtual std::unique_ptr<PanelWindow> makeWindow(CrimbleSpice& spice, QSize size) = 0;
};
