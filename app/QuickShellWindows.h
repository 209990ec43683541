#pragma once

#include "app/ShellWindows.h"

#include <memory>

class QQmlEngine;

// The shell's windows as Qt Quick windows over the Orvik.Shell views. The QML
// engine is made with the first window, so a program that never opens one
// does not pay for it.
class QuickShellWindows final : public ShellWindows {
 public:
  QuickShellWindows();
  ~QuickShellWindows() override;

  std::unique_ptr<Popover> makePopover(Stall& stall, Updates& updates, std::function<void()> openDashboard) override;
  std::unique_ptr<ShellWindow> makeDashboard(Stall& stall) override;
  std::unique_ptr<ShellWindow> makeOnboarding(Stall& stall, std::function<void()> finish) override;

 private:
  QQmlEngine* engine();
  std::unique_ptr<QQmlEngine> engine_;
};
