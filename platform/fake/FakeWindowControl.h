#pragma once

#include "platform/WindowControl.h"

#include <QHash>
#include <QSize>

// Windows as the test lays them out. A window is one of a program's when it has
// the program's process (or, without one, its identifier). Like a real window
// manager it takes a window out of the maximised state before moving it, keeps
// a window at its minimum size, and cannot move a window it cannot read.
class FakeWindowControl final : public WindowControl {
  Q_OBJECT
 public:
  struct Window {
    RunningApp app;
    std::optional<QString> title;
    std::optional<QRect> frame;  // nothing: the window cannot be read
    QSize minimumSize;
    bool maximized = false;
  };

  using WindowControl::WindowControl;

  std::optional<WindowId> focusedWindow(const RunningApp& app) override;
  std::optional<QString> title(WindowId window) override;
  std::optional<QRect> frame(WindowId window) override;
  bool setFrame(WindowId window, const QRect& frame) override;

  WindowId addWindow(Window window);
  void removeWindow(WindowId window);
  void setFocused(std::optional<WindowId> window) { focused_ = window; }
  const Window* window(WindowId id) const;
  // Every frame asked for, in order, whether it took or not.
  const QList<std::pair<WindowId, QRect>>& requests() const { return requests_; }
  int reads() const { return reads_; }

 private:
  QHash<WindowId, Window> windows_;
  std::optional<WindowId> focused_;
  WindowId next_ = 1;
  QList<std::pair<WindowId, QRect>> requests_;
  int reads_ = 0;
};
