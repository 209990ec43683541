#pragma once

#include "spices/Crimble/Staged.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A parked file's icon, fitted into the item with its proportions kept and
// drawn at the screen's pixel density. Icons are made once, when a file is
// parked; this only draws them.
class FileIcon : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Staged item READ item WRITE setItem NOTIFY itemChanged)

 public:
  explicit FileIcon(QQuickItem* parent = nullptr);

  Staged item() const { return item_; }
  void setItem(const Staged& item);
  void paint(QPainter* painter) override;

 signals:
  void itemChanged();

 private:
  Staged item_;
};
