#pragma once

#include "spices/Lumbra/LumbraSpice.h"

#include <QAbstractListModel>
#include <QPointer>

// The spice's shots as a list model for the views, newest first. Follows each
// change with the smallest row changes, so a shot keeps its row (and the row
// its open text) while others come and go.
class CaptureList : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(LumbraSpice* spice READ spice WRITE setSpice NOTIFY spiceChanged)

 public:
  enum Role { CaptureRole = Qt::UserRole + 1 };

  explicit CaptureList(QObject* parent = nullptr);

  LumbraSpice* spice() const { return spice_; }
  void setSpice(LumbraSpice* spice);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void spiceChanged();

 private:
  void refresh();
  QPointer<LumbraSpice> spice_;
  QList<Capture> rows_;
};
