#include "spices/Zandor/DeviceRows.h"

QVariantList DeviceRows::deviceList() const {
  QVariantList list;
  list.reserve(rows_.list().size());
  for (const AudioDevice& d : rows_.list()) list.append(QVariant::fromValue(d));
  return list;
}

void DeviceRows::setDeviceList(const QVariantList& devices) {
  QList<AudioDevice> list;
  list.reserve(devices.size());
  for (const QVariant& v : devices) {
    if (v.metaType() == QMetaType::fromType<AudioDevice>()) list.append(v.value<AudioDevice>());
  }
  setDevices(list);
}

void DeviceRows::setDevices(const QList<AudioDevice>& devices) {
  if (rows_.assign(devices)) emit devicesChanged();
}
