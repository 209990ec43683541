#pragma once

#include "spices/Crimble/CrimbleSpice.h"

#include "kit/KeyedListModel.h"

#include <QPointer>

// The parked files as a list model for the views, oldest first. Follows the
// shelf with the smallest row changes, so a tile keeps its delegate (and its
// hover) while others come and go.
class StagedList : public KeyedListBase {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(CrimbleSpice* spice READ spice WRITE setSpice NOTIFY spiceChanged)

 public:
  static constexpr int ItemRole = RowRole;

  explicit StagedList(QObject* parent = nullptr);

  CrimbleSpice* spice() const { return spice_; }
  void setSpice(CrimbleSpice* spice);

 signals:
  void spiceChanged();

 protected:
  int keyedCount() const override { return rows_.count(); }
  QVariant keyedRow(int row) const override { return rows_.at(row); }

 private:
  KeyedRows<Staged> rows_{this};
  void refresh();
  QPointer<CrimbleSpice> spice_;
};
