#pragma once

#include "platform/Workspace.h"
#include "platform/linux/DesktopEntries.h"

class X11Connection;

// The programs on an X11 desktop, from the windows of _NET_CLIENT_LIST grouped
// by process (_NET_WM_PID; by class for windows that name none) and named by
// their desktop entry, else by their class; desktops and docks are the
// desktop's own and are listed for no program. Hides by iconifying (ICCCM
// WM_CHANGE_STATE) and brings back by mapping (ICCCM 4.1.4). Tells nothing and
// does nothing under Wayland, which keeps other programs' windows out of reach.
class X11Workspace final : public Workspace {
  Q_OBJECT
 public:
  // `x` (null: no X server) and `entries` are borrowed.
  X11Workspace(X11Connection* x, DesktopEntries& entries, QObject* parent = nullptr);

  std::optional<RunningApp> frontmostApplication() const override;
  QList<RunningApp> runningApplications() const override;
  void hide(const RunningApp& app) override;
  void unhide(const RunningApp& app) override;

 private:
  X11Connection* x_;
  DesktopEntries& entries_;
};
