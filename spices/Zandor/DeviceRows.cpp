#include "spices/Zandor/DeviceRows.h"

#include <QSet>

int DeviceRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant DeviceRows::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || role != DeviceRole)
    return {};
  return QVariant::fromValue(rows_[index.row()]);
}

QHash<int, QByteArray> DeviceRows::roleNames() const { return {{DeviceRole, "device"}}; }

QVariantList DeviceRows::deviceList() const {
  QVariantList list;
  list.reserve(rows_.size());
  for (const AudioDevice& d : rows_) list.append(QVariant::fromValue(d));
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
  if (devices == rows_) return;
  QSet<quint32> ids;
  for (const AudioDevice& d : devices) ids.insert(d.id);
  if (ids.size() != devices.size()) {
    // Ids repeat: nothing to key rows by.
    beginResetModel();
    rows_ = devices;
    endResetModel();
    emit devicesChanged();
    return;
  }
  // Rows whose device left go first, from the end.
  for (qsizetype i = rows_.size() - 1; i >= 0; --i) {
    if (ids.contains(rows_[i].id)) continue;
    beginRemoveRows({}, int(i), int(i));
    rows_.removeAt(i);
    endRemoveRows();
  }
  // Then each position takes its entry: already there, moved up from below, or new.
  for (qsizetype i = 0; i < devices.size(); ++i) {
    const AudioDevice& d = devices[i];
    qsizetype at = i;
    while (at < rows_.size() && rows_[at].id != d.id) ++at;
    if (at == rows_.size()) {
      beginInsertRows({}, int(i), int(i));
      rows_.insert(i, d);
      endInsertRows();
      continue;
    }
    if (at != i) {
      beginMoveRows({}, int(at), int(at), {}, int(i));
      rows_.move(at, i);
      endMoveRows();
    }
    if (rows_[i] != d) {
      rows_[i] = d;
      emit dataChanged(index(int(i)), index(int(i)), {DeviceRole});
    }
  }
  emit devicesChanged();
}
