#include "kit/SpiceModel.h"

int SpiceModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant SpiceModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  Spice* spice = spices_.at(index.row());
  switch (role) {
    case SpiceRole: return QVariant::fromValue(spice);
    case Qt::DisplayRole: return spice->name();
    default: return {};
  }
}

QHash<int, QByteArray> SpiceModel::roleNames() const { return {{SpiceRole, "spice"}, {Qt::DisplayRole, "display"}}; }

Spice* SpiceModel::at(int row) const { return row >= 0 && row < count() ? spices_.at(row) : nullptr; }

void SpiceModel::append(Spice* spice) {
  const int row = count();
  beginInsertRows({}, row, row);
  spices_.append(spice);
  endInsertRows();
  emit countChanged();
}
