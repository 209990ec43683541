#pragma once

#include "app/ShellWindows.h"
#include "kit/Clock.h"
#include "kit/Context.h"

#include <memory>

class QQmlEngine;
class TrayPresence;
class ViewWindow;

// The shell's windows as Qt Quick windows over the Orvik.Shell views, each
// built over several turns and shown once all of it is made (ViewWindow). The
// QML engine is made with the first window, so a program that never opens one
// does not pay for it.
class QuickShellWindows final : public ShellWindows {
 public:
  explicit QuickShellWindows(const Context& context);
  ~QuickShellWindows() override;

  std::unique_ptr<Popover> makePopover(Stall& stall, Updates& updates, std::function<void()> openDashboard) override;
  std::unique_ptr<ShellWindow> makeDashboard(Stall& stall) override;
  std::unique_ptr<ShellWindow> makeOnboarding(Stall& stall, StatusItem* trayIcon,
                                              std::function<void()> finish) override;

  // The Qt Quick window of one of these windows; null for any other.
  static ViewWindow* viewOf(ShellWindow& window);

  // How long after a window closes what it held is handed back: past the
  // deletion of the views it dropped.
  static constexpr double releaseDelay = 1.0;

 private:
  QQmlEngine* engine();
  void releaseAfterClose(ShellWindow& window);
  Context context_;
  std::unique_ptr<TrayPresence> tray_;
  std::unique_ptr<QQmlEngine> engine_;
  Timer release_;
};
