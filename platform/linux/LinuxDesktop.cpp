#include "platform/linux/LinuxDesktop.h"

#include "platform/linux/TrayStatusBar.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11WindowTrust.h"

struct LinuxDesktop::Backends {
  TrayStatusBar statusBar;
  X11WindowTrust windowTrust{X11Connection::shared()};
};

LinuxDesktop::LinuxDesktop() : backends_(std::make_unique<Backends>()) {
  desktop_.statusBar = &backends_->statusBar;
  desktop_.windowTrust = &backends_->windowTrust;
}

LinuxDesktop::~LinuxDesktop() = default;
