#include "platform/linux/LinuxDesktop.h"

#include "platform/linux/TrayStatusBar.h"

struct LinuxDesktop::Backends {
  TrayStatusBar statusBar;
};

LinuxDesktop::LinuxDesktop() : backends_(std::make_unique<Backends>()) {
  desktop_.statusBar = &backends_->statusBar;
}

LinuxDesktop::~LinuxDesktop() = default;
