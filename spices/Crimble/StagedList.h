#pragma once

#include "spices/Crimble/CrimbleSpice.h"

#include <QAbstractListModel>
#include <QPointer>

// The parked files as a list model for the views, oldest first. Follows the
// shelf with the smallest row changes, so a tile keeps its delegate (and its
// hover) while others come and go.
class StagedList : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(CrimbleSpice* spice READ spice WRITE setSpice NOTIFY spiceChanged)

 public:
  enum Role { ItemRole = Qt::UserRole + 1 };

  explicit StagedList(QObject* parent = nullptr);

  CrimbleSpice* spice() const { return spice_; }
  void setSpice(CrimbleSpice* spice);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void spiceChanged();

 private:
  void refresh();
  QPointer<CrimbleSpice> spice_;
  QList<Staged> rows_;
};
