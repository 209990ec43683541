#pragma once

#include "spices/Brumel/BrumelSpice.h"

#include "kit/KeyedListModel.h"

#include <QPointer>

// The spice's visible entries as a list model for the views, at most `limit`
// of them (0: all). Follows every change of the history and of the search with
// the smallest row changes, so a row keeps its delegate (and hover) while the
// list is re-sorted or narrowed.
class WoundList : public KeyedListBase {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(BrumelSpice* spice READ spice WRITE setSpice NOTIFY spiceChanged)
  Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  static constexpr int WoundRole = RowRole;

  explicit WoundList(QObject* parent = nullptr);

  BrumelSpice* spice() const { return spice_; }
  void setSpice(BrumelSpice* spice);
  int limit() const { return limit_; }
  void setLimit(int limit);

 signals:
  void spiceChanged();
  void limitChanged();
  void countChanged();

 protected:
  int keyedCount() const override { return rows_.count(); }
  QVariant keyedRow(int row) const override { return rows_.at(row); }

 private:
  KeyedRows<Wound> rows_{this};
  void refresh();
  QPointer<BrumelSpice> spice_;
  int limit_ = 0;
};
