#pragma once

#include "platform/StatusBar.h"

#include <QList>
#include <QPointer>

// A status bar of fixed width that lays items out from the right edge leftwards
// in the order they were added, as a tray does: every icon is square (`height`
// wide) whatever length it asks for, since no Linux tray lets an icon widen
// itself. An item whose left edge falls off the bar's left end is not shown.
class FakeStatusBar final : public StatusBar {
  Q_OBJECT
 public:
  explicit FakeStatusBar(double width = 400, double height = 22, QObject* parent = nullptr);
  ~FakeStatusBar() override;

  std::unique_ptr<StatusItem> addItem(const QString& autosaveName) override;
  bool isAvailable() const override { return available_; }
  // A change tells, as a tray host that comes or goes does.
  void setAvailable(bool available);

  // Another program's icon, for layout tests.
  StatusItem* addForeignItem(const QString& name, double length);

  class Item;
  QList<StatusItem*> items() const;
  StatusItem* item(const QString& autosaveName) const;
  // The item's left edge, right edge at `width`.
  double leftEdge(const StatusItem* item) const;
  bool isOnBar(const StatusItem* item) const { return leftEdge(item) >= 0; }
  double width() const { return width_; }

  // Drawn image of the item at its last update (size height × 1 dpr).
  QImage image(const StatusItem* item) const;
  QString toolTip(const StatusItem* item) const;
  // The item's menu for hosts that show one (empty when none was set).
  QList<StatusItem::MenuEntry> menu(const StatusItem* item) const;
  void click(StatusItem* item, StatusItem::Click button = StatusItem::Click::Left);
  void setGeometry(StatusItem* item, const QRect& rect);
  // The colour every item draws in; a change redraws them, as the tray's does.
  void setForeground(const QColor& colour);
  // Whether items added from now on see their panel (an XEmbed tray's, as by
  // default) or not (a StatusNotifierItem host's, which Qt picks at its first icon).
  void setSeesPanel(bool sees) { seesPanel_ = sees; }
  bool watchesPanel(const StatusItem* item) const;
  // The pointer enters the panel: every item that watches it hears.
  void enterPanel();

 private:
  friend class Item;
  double width_;
  double height_;
  bool available_ = true;
  bool seesPanel_ = true;
  QColor foreground_{0xEE, 0xEE, 0xEE};
  QList<QPointer<StatusItem>> order_;
  std::vector<std::unique_ptr<StatusItem>> foreign_;
};
