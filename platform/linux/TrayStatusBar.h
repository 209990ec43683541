#pragma once

#include "platform/StatusBar.h"

// Status items as QSystemTrayIcons: XEmbed hosts and StatusNotifierItem hosts alike.
// Tray hosts place and size icons themselves, so an item's length is recorded
// but cannot widen the icon or move other programs' icons.
class TrayStatusBar final : public StatusBar {
  Q_OBJECT
 public:
  using StatusBar::StatusBar;
  std::unique_ptr<StatusItem> addItem(const QString& autosaveName) override;
  bool isAvailable() const override;
};
