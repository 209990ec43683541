#include "platform/linux/LinuxDesktop.h"

#include "platform/linux/FreedesktopFiles.h"
#include "platform/linux/QtPasteboard.h"
#include "platform/linux/TrayStatusBar.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11WindowTrust.h"
#include "platform/linux/X11Workspace.h"

struct LinuxDesktop::Backends {
  TrayStatusBar statusBar;
  X11WindowTrust windowTrust{X11Connection::shared()};
  QtPasteboard pasteboard;
  X11Workspace workspace;
  FreedesktopFiles files;
};

LinuxDesktop::LinuxDesktop() : backends_(std::make_unique<Backends>()) {
  desktop_.statusBar = &backends_->statusBar;
  desktop_.windowTrust = &backends_->windowTrust;
  desktop_.pasteboard = &backends_->pasteboard;
  desktop_.workspace = &backends_->workspace;
  desktop_.files = &backends_->files;
}

LinuxDesktop::~LinuxDesktop() = default;
