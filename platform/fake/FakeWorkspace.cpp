#include "platform/fake/FakeWorkspace.h"

QList<RunningApp> FakeWorkspace::runningApplications() const {
  ++listings_;
  return running_;
}

void FakeWorkspace::hide(const RunningApp& app) {
  hidden_ << app;
  for (RunningApp& running : running_) {
    if (!running.isSame(app)) continue;
    running.hidden = true;
    running.active = false;
  }
  if (frontmost_ && frontmost_->isSame(app)) frontmost_.reset();
}

void FakeWorkspace::unhide(const RunningApp& app) {
  unhidden_ << app;
  for (RunningApp& running : running_) {
    if (running.isSame(app)) running.hidden = false;
  }
}
