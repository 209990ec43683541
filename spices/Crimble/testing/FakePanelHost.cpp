#include "spices/Crimble/testing/FakePanelHost.h"

FakePanelWindow::FakePanelWindow(QSize size, std::shared_ptr<QList<FakePanelWindow*>> live)
    : size_(size), live_(std::move(live)) {
  live_->append(this);
}

FakePanelWindow::~FakePanelWindow() { live_->removeOne(this); }

std::unique_ptr<PanelWindow> FakePanelHost::makeWindow(CrimbleSpice&, QSize size) {
  ++made_;
  return std::make_unique<FakePanelWindow>(size, live_);
}
