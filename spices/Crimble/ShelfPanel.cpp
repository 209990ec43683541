#include "spices/Crimble/ShelfPanel.h"

#include <algorithm>

void ShelfPanel::position(const std::optional<ShelfScreen>& screen) {
  if (!screen) return;
  window_->move(origin(*screen, window_->size()));
}

QPoint ShelfPanel::origin(const ShelfScreen& screen, QSize panel) {
  const QRect& frame = screen.geometry;
  const int x = frame.x() + (frame.width() - panel.width()) / 2;
  const int y = screen.availableGeometry.top() + std::max(screen.topInset, 0) + 2;
  return {x, y};
}
