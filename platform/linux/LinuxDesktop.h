#pragma once

#include "platform/Desktop.h"
#include "platform/linux/TrayStatusBar.h"

#include <memory>

// Owns the Linux backends of every desktop service, and the X connection
// they share, and installs them.
class LinuxDesktop {
 public:
  // `docked`: the icon the program docked before, for the status bar's first item.
  explicit LinuxDesktop(TrayStatusBar::Docked docked = {});
  ~LinuxDesktop();
  const Desktop& desktop() const { return desktop_; }

 private:
  struct Backends;
  std::unique_ptr<Backends> backends_;
  Desktop desktop_;
};
