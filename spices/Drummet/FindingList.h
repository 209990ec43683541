#pragma once

#include "spices/Drummet/DrummetSpice.h"

#include "kit/KeyedListModel.h"

#include <QPointer>

// The spice's visible findings as a list model for the panel. Follows each
// change with the smallest row changes, so a row keeps its delegate (and its
// hover) while the choice changes or other rows go to the Trash.
class FindingList : public KeyedListBase {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(DrummetSpice* spice READ spice WRITE setSpice NOTIFY spiceChanged)
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  static constexpr int FindingRole = RowRole;

  explicit FindingList(QObject* parent = nullptr);

  DrummetSpice* spice() const { return spice_; }
  void setSpice(DrummetSpice* spice);

 signals:
  void spiceChanged();
  void countChanged();

 protected:
  int keyedCount() const override { return rows_.count(); }
  QVariant keyedRow(int row) const override { return rows_.at(row); }

 private:
  KeyedRows<Finding> rows_{this};
  void refresh();
  QPointer<DrummetSpice> spice_;
};
