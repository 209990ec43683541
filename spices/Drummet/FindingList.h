#pragma once

#include "spices/Drummet/DrummetSpice.h"

#include <QAbstractListModel>
#include <QPointer>

// The spice's visible findings as a list model for the panel. Follows each
// change with the smallest row changes, so a row keeps its delegate (and its
// hover) while the choice changes or other rows go to the Trash.
class FindingList : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(DrummetSpice* spice READ spice WRITE setSpice NOTIFY spiceChanged)
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role { FindingRole = Qt::UserRole + 1 };

  explicit FindingList(QObject* parent = nullptr);

  DrummetSpice* spice() const { return spice_; }
  void setSpice(DrummetSpice* spice);
  int count() const { return static_cast<int>(rows_.size()); }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void spiceChanged();
  void countChanged();

 private:
  void refresh();
  QPointer<DrummetSpice> spice_;
  QList<Finding> rows_;
};
