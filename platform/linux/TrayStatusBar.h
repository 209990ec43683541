#pragma once

#include "platform/StatusBar.h"

#include <QColor>
#include <QMenu>
#include <QSet>
#include <QSystemTrayIcon>

#include <xcb/xcb.h>

class PortalColourScheme;
class TrayColourHint;

// Status items as QSystemTrayIcons: XEmbed hosts and StatusNotifierItem hosts alike.
// Tray hosts place and size icons themselves, so an item's length is recorded
// but cannot widen the icon or move other programs' icons. Nor do they tint
// icons: every item draws in foreground() and is redrawn when it changes.
class TrayStatusBar final : public StatusBar {
  Q_OBJECT
 public:
  // An icon the program docked before it made the status bar, with the
  // (empty) menu it showed it with: the first item added takes both and shows
  // in it, so the tray never sees a second icon.
  struct Docked {
    std::unique_ptr<QMenu> menu;  // outlives the icon that shows it
    std::unique_ptr<QSystemTrayIcon> icon;
  };

  explicit TrayStatusBar(Docked docked = {}, QObject* parent = nullptr);
  ~TrayStatusBar() override;

  std::unique_ptr<StatusItem> addItem(const QString& autosaveName) override;
  // An XEmbed tray manager owns the tray selection, or a StatusNotifierWatcher
  // is on the session bus.
  bool isAvailable() const override;

  // The tray manager's colour hint; else glyphs that read on the desktop's
  // colour scheme; else the glyphs that stand out most from the panel's own
  // colour behind the icon, where it can be read (XEmbed trays); else light
  // ones, for the dark panels most desktops have.
  QColor foreground() const { return foreground_; }
  static QColor lightGlyphs() { return QColor(0xEE, 0xEE, 0xEE); }
  static QColor darkGlyphs() { return QColor(0x22, 0x22, 0x22); }
  // Of the two, the one with the higher contrast on `panel`.
  static QColor glyphsOn(const QColor& panel);

  // Whether Qt makes this process's tray icons StatusNotifierItems: it asks
  // once, at the first icon, whether a StatusNotifierHost is registered, and
  // keeps to the answer. Asked the same way at the same moment.
  static bool itemsAreStatusNotifiers();

  // An item's icon was painted into X window `window` (an XEmbed tray's icon);
  // the panel behind it is read when it is a new place.
  void paintedInto(xcb_window_t window);

  // Whether the panels of XEmbed trays can be watched (there is an X server).
  bool seesPanels() const;
  // The panel is watched while any item asks; each asks on and off in pairs.
  void watchPanel(bool on);

 signals:
  void foregroundChanged();
  // The pointer entered the panel of the tray the icons sit in, while watched.
  void pointerEnteredPanel();

 private:
  void follow();
  void setHasWatcher(bool has);

  TrayColourHint* hint_;
  PortalColourScheme* scheme_;
  QColor foreground_ = lightGlyphs();
  bool hasWatcher_ = false;
  bool ownerChangeHeard_ = false;
  bool wasAvailable_ = false;
  int panelWatchers_ = 0;
  QSet<xcb_window_t> readWindows_;  // the icon windows whose panel was read
  Docked docked_;
};
