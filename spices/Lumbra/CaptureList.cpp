#include "spices/Lumbra/CaptureList.h"

#include <QSet>

CaptureList::CaptureList(QObject* parent) : QAbstractListModel(parent) {}

void CaptureList::setSpice(LumbraSpice* spice) {
  if (spice_ == spice) return;
  if (spice_) disconnect(spice_, nullptr, this, nullptr);
  spice_ = spice;
  if (spice_) connect(spice_, &LumbraSpice::capturesChanged, this, &CaptureList::refresh);
  refresh();
  emit spiceChanged();
}

int CaptureList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant CaptureList::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || role != CaptureRole) {
    return {};
  }
  return QVariant::fromValue(rows_[index.row()]);
}

QHash<int, QByteArray> CaptureList::roleNames() const { return {{CaptureRole, "capture"}}; }

void CaptureList::refresh() {
  const QList<Capture> next = spice_ ? spice_->captures() : QList<Capture>();
  QSet<QUuid> nextIds, held;
  for (const Capture& c : next) nextIds.insert(c.id);
  for (const Capture& c : rows_) held.insert(c.id);

  // Shots never change places: one walk down both lists finds each row that
  // went, each shot that came and each that changed.
  qsizetype row = 0;
  for (const Capture& shot : next) {
    while (row < rows_.size() && !nextIds.contains(rows_[row].id)) {
      beginRemoveRows({}, int(row), int(row));
      rows_.removeAt(row);
      endRemoveRows();
    }
    if (row < rows_.size() && rows_[row].id == shot.id) {
      if (!(rows_[row] == shot)) {
        rows_[row] = shot;
        emit dataChanged(index(int(row)), index(int(row)), {CaptureRole});
      }
    } else if (!held.contains(shot.id)) {
      beginInsertRows({}, int(row), int(row));
      rows_.insert(row, shot);
      endInsertRows();
    } else {
      // A shot moved, which the spice never does: start afresh rather than guess.
      beginResetModel();
      rows_ = next;
      endResetModel();
      return;
    }
    ++row;
  }
  if (row < rows_.size()) {
    beginRemoveRows({}, int(row), int(rows_.size() - 1));
    rows_.resize(row);
    endRemoveRows();
  }
}
