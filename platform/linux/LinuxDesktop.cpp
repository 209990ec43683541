#include "platform/linux/LinuxDesktop.h"

#include "platform/linux/DesktopEntries.h"
#include "platform/linux/FreedesktopFiles.h"
#include "platform/linux/QtMonitors.h"
#include "platform/linux/QtPasteboard.h"
#include "platform/linux/ThemeAppIcons.h"
#include "platform/linux/TrayStatusBar.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11WindowControl.h"
#include "platform/linux/X11WindowLook.h"
#include "platform/linux/X11WindowTrust.h"
#include "platform/linux/X11Workspace.h"

#include <utility>

struct LinuxDesktop::Backends {
  explicit Backends(TrayStatusBar::Docked docked) : statusBar(std::move(docked)) {}
  // The one X connection the X11 backends share, made first and so closed
  // last; null without an X server.
  std::unique_ptr<X11Connection> x = X11Connection::open();
  TrayStatusBar statusBar;
  X11WindowTrust windowTrust{x.get()};
  QtPasteboard pasteboard;
  // Read once for every backend that names programs.
  DesktopEntries entries;
  X11Workspace workspace{x.get(), entries};
  FreedesktopFiles files;
  X11WindowControl windowControl{x.get(), entries};
  QtMonitors monitors{x.get()};
  X11WindowLook windowLook{x.get(), entries, windowTrust, monitors, windowControl};
  ThemeAppIcons appIcons{entries};
};

LinuxDesktop::LinuxDesktop(TrayStatusBar::Docked docked)
    : backends_(std::make_unique<Backends>(std::move(docked))) {
  desktop_.statusBar = &backends_->statusBar;
  desktop_.windowTrust = &backends_->windowTrust;
  desktop_.pasteboard = &backends_->pasteboard;
  desktop_.workspace = &backends_->workspace;
  desktop_.files = &backends_->files;
  desktop_.windowControl = &backends_->windowControl;
  desktop_.monitors = &backends_->monitors;
  desktop_.windowLook = &backends_->windowLook;
  desktop_.appIcons = &backends_->appIcons;
}

LinuxDesktop::~LinuxDesktop() = default;
