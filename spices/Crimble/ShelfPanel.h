#pragma once

#include "spices/Crimble/PanelHost.h"

#include <memory>
#include <optional>

// The floating panel that hosts the strip: one window, placed when it is made
// and never moved after; hiding it is dropping it.
class ShelfPanel {
 public:
  static constexpr QSize size{340, 128};

  explicit ShelfPanel(std::unique_ptr<PanelWindow> window) : window_(std::move(window)) {}

  // Under the top centre of `screen`; without one the panel keeps its origin.
  void position(const std::optional<ShelfScreen>& screen);
  void orderFront() { window_->orderFront(); }
  void orderOut() { window_->orderOut(); }
  PanelWindow& window() { return *window_; }

  // Where a panel of `panel` size goes: centred across the screen's full
  // width, 2 pixels under what the desktop's top panels and a camera housing
  // take of its top.
  static QPoint origin(const ShelfScreen& screen, QSize panel);

 private:
  std::unique_ptr<PanelWindow> window_;
};
