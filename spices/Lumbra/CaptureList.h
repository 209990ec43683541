#pragma once

#include "kit/KeyedListModel.h"
#include "spices/Lumbra/LumbraSpice.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The spice's shots as a list model for the views, newest first, keyed by the
// shots' ids: a shot keeps its row (and the row its open text) while others
// come and go. The role "capture" is the shot.
class CaptureList : public KeyedListBase {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(LumbraSpice* spice READ spice WRITE setSpice NOTIFY spiceChanged)
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  static constexpr int CaptureRole = RowRole;

  explicit CaptureList(QObject* parent = nullptr) : KeyedListBase("capture", parent) {}

  LumbraSpice* spice() const { return spice_; }
  void setSpice(LumbraSpice* spice);

 signals:
  void spiceChanged();
  void countChanged();

 protected:
  int keyedCount() const override { return rows_.count(); }
  QVariant keyedRow(int row) const override { return rows_.at(row); }

 private:
  void refresh();
  QPointer<LumbraSpice> spice_;
  KeyedRows<Capture> rows_{this};
};
