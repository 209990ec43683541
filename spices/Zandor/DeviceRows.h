#pragma once

#include "spices/Zandor/AudioDevice.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The rows of a device list, keyed by the entries' ids: a new list changes
// only the rows whose entries changed, so a row (and whether the pointer is
// over it) lasts while its device stays in the list. The role "device" is the
// entry.
class DeviceRows : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  // A list of audioDevice; anything else in it is left out.
  Q_PROPERTY(QVariantList devices READ deviceList WRITE setDeviceList NOTIFY devicesChanged)
  Q_PROPERTY(int count READ count NOTIFY devicesChanged)

 public:
  enum Role { DeviceRole = Qt::UserRole + 1 };

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  const QList<AudioDevice>& devices() const { return rows_; }
  void setDevices(const QList<AudioDevice>& devices);
  QVariantList deviceList() const;
  void setDeviceList(const QVariantList& devices);
  int count() const { return int(rows_.size()); }

 signals:
  void devicesChanged();

 private:
  QList<AudioDevice> rows_;
};
