#include "spices/Crimble/FileIcon.h"

#include <QPainter>

FileIcon::FileIcon(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void FileIcon::setItem(const Staged& item) {
  if (item == item_) return;
  item_ = item;
  emit itemChanged();
  update();
}

void FileIcon::paint(QPainter* painter) { item_.icon.paint(painter, boundingRect().toRect(), Qt::AlignCenter); }
