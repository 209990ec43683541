#pragma once

#include "spices/Zandor/AudioDevice.h"

#include "kit/KeyedListModel.h"

#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The rows of a device list, keyed by the entries' ids: a new list changes
// only the rows whose entries changed, so a row (and whether the pointer is
// over it) lasts while its device stays in the list. The role "device" is the
// entry.
class DeviceRows : public KeyedListBase {
  Q_OBJECT
  QML_ELEMENT
  // A list of audioDevice; anything else in it is left out.
  Q_PROPERTY(QVariantList devices READ deviceList WRITE setDeviceList NOTIFY devicesChanged)
  Q_PROPERTY(int count READ count NOTIFY devicesChanged)

 public:
  static constexpr int DeviceRole = RowRole;

  explicit DeviceRows(QObject* parent = nullptr) : KeyedListBase("device", parent) {}

  const QList<AudioDevice>& devices() const { return rows_.list(); }
  void setDevices(const QList<AudioDevice>& devices);
  QVariantList deviceList() const;
  void setDeviceList(const QVariantList& devices);

 signals:
  void devicesChanged();

 protected:
  int keyedCount() const override { return rows_.count(); }
  QVariant keyedRow(int row) const override { return rows_.at(row); }

 private:
  KeyedRows<AudioDevice> rows_{this};
};
