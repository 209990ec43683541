#pragma once

#include "platform/StatusBar.h"

#include <QColor>

class PortalColourScheme;
class TrayColourHint;

// Status items as QSystemTrayIcons: XEmbed hosts and StatusNotifierItem hosts alike.
// Tray hosts place and size icons themselves, so an item's length is recorded
// but cannot widen the icon or move other programs' icons. Nor do they tint
// icons: every item draws in foreground() and is redrawn when it changes.
class TrayStatusBar final : public StatusBar {
  Q_OBJECT
 public:
  explicit TrayStatusBar(QObject* parent = nullptr);
  ~TrayStatusBar() override;

  std::unique_ptr<StatusItem> addItem(const QString& autosaveName) override;
  bool isAvailable() const override;

  // The tray manager's colour hint; else glyphs that read on the desktop's
  // colour scheme; else light ones, for the dark panels most desktops have.
  QColor foreground() const { return foreground_; }
  static QColor lightGlyphs() { return QColor(0xEE, 0xEE, 0xEE); }
  static QColor darkGlyphs() { return QColor(0x22, 0x22, 0x22); }

 signals:
  void foregroundChanged();

 private:
  void follow();

  TrayColourHint* hint_;
  PortalColourScheme* scheme_;
  QColor foreground_ = lightGlyphs();
};
