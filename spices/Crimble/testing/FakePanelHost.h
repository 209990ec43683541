#pragma once

#include "spices/Crimble/PanelHost.h"

#include <QList>

#include <memory>
#include <optional>

// A panel window in memory: where it was put and whether it shows. It is on
// its host's list of live windows until the spice drops it.
class FakePanelWindow final : public PanelWindow {
 public:
  FakePanelWindow(QSize size, std::shared_ptr<QList<FakePanelWindow*>> live);
  ~FakePanelWindow() override;

  QSize size() const override { return size_; }
  QPoint position() const override { return position_; }
  void move(QPoint topLeft) override { position_ = topLeft; }
  void orderFront() override {
    shown = true;
    ++frontings;
  }
  void orderOut() override { shown = false; }

  bool shown = false;
  int frontings = 0;

 private:
  QSize size_;
  QPoint position_;
  std::shared_ptr<QList<FakePanelWindow*>> live_;
};

// A desktop with the screen a test gives it (none: no screen at all), whose
// windows stay in memory.
class FakePanelHost final : public PanelHost {
 public:
  std::optional<ShelfScreen> mainScreen() const override { return screen; }
  std::unique_ptr<PanelWindow> makeWindow(CrimbleSpice& spice, QSize size) override;

  // The window the spice holds; null when it holds none.
  FakePanelWindow* window() const { return live_->isEmpty() ? nullptr : live_->last(); }
  int made() const { return made_; }

  // The test desktop's: 1280 × 800 under a 28-pixel top panel.
  std::optional<ShelfScreen> screen = ShelfScreen{QRect(0, 0, 1280, 800), QRect(0, 28, 1280, 772), 0};

 private:
  std::shared_ptr<QList<FakePanelWindow*>> live_ = std::make_shared<QList<FakePanelWindow*>>();
  int made_ = 0;
};
