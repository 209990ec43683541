#pragma once

#include "spices/Crimble/CrimbleSpice.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The strip's drop target: takes drags that carry a URI list, always as a
// copy, and parks the local files of each drop on the spice in one call.
class ShelfDropArea : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(CrimbleSpice* spice READ spice WRITE setSpice NOTIFY spiceChanged)
  // A drag that the strip would take is over it.
  Q_PROPERTY(bool targeted READ targeted NOTIFY targetedChanged)

 public:
  explicit ShelfDropArea(QQuickItem* parent = nullptr);

  CrimbleSpice* spice() const { return spice_; }
  void setSpice(CrimbleSpice* spice);
  bool targeted() const { return targeted_; }

 signals:
  void spiceChanged();
  void targetedChanged();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Accepts the event as a copy when the strip takes the drag; says whether it does.
  static bool takeAsCopy(QDropEvent* event);
  void setTargeted(bool targeted);

  QPointer<CrimbleSpice> spice_;
  bool targeted_ = false;
};
