#pragma once

#include "kit/Spice.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// Spices as a list model for views, in line-up order: one row per spice, its
// object under the role `spice`. The stall keeps one of all its spices and one
// per wave; rows are only ever appended.
class SpiceModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The stall keeps the spice models")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role { SpiceRole = Qt::UserRole + 1 };

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QHash<int, QByteArray> roleNames() const override;

  int count() const { return static_cast<int>(spices_.size()); }
  const QList<Spice*>& spices() const { return spices_; }
  Q_INVOKABLE Spice* at(int row) const;
  void append(Spice* spice);

 signals:
  void countChanged();

 private:
  QList<Spice*> spices_;
};
