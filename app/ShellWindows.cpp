#include "app/ShellWindows.h"

#include <algorithm>

QPoint popoverPosition(const QRect& anchor, const QSize& size, const QRect& available, const QPoint& pointer) {
  constexpr int gap = 4;
  const QRect target = anchor.isEmpty() ? QRect(pointer, QSize(1, 1)) : anchor;
  const bool below = target.center().y() < available.center().y();
  int x = target.center().x() - size.width() / 2;
  int y = below ? target.bottom() + 1 + gap : target.top() - gap - size.height();
  // Kept inside the work area; a screen smaller than the popover shows its top-left part.
  x = std::max(available.left(), std::min(x, available.right() + 1 - size.width()));
  y = std::max(available.top(), std::min(y, available.bottom() + 1 - size.height()));
  return {x, y};
}

OnboardingActions::TrayDirection trayDirection(const QRect& icon, const QRect& screen) {
  if (icon.isEmpty() || screen.isEmpty()) return OnboardingActions::Unknown;
  return icon.center().y() < screen.center().y() ? OnboardingActions::Up : OnboardingActions::Down;
}
