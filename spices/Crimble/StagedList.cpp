#include "spices/Crimble/StagedList.h"

#include <QSet>

StagedList::StagedList(QObject* parent) : QAbstractListModel(parent) {}

void StagedList::setSpice(CrimbleSpice* spice) {
  if (spice_ == spice) return;
  if (spice_) disconnect(spice_, nullptr, this, nullptr);
  spice_ = spice;
  if (spice_) connect(spice_, &CrimbleSpice::stagedChanged, this, &StagedList::refresh);
  refresh();
  emit spiceChanged();
}

int StagedList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant StagedList::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || role != ItemRole) {
    return {};
  }
  return QVariant::fromValue(rows_[index.row()]);
}

QHash<int, QByteArray> StagedList::roleNames() const { return {{ItemRole, "item"}}; }

// The shelf keeps its order: items only leave (anywhere) and join (at the end).
void StagedList::refresh() {
  const QList<Staged> next = spice_ ? spice_->staged() : QList<Staged>();
  QSet<QUuid> nextIds;
  for (const Staged& s : next) nextIds.insert(s.id);
  // Each run of rows that went, in one change.
  for (qsizetype first = 0; first < rows_.size();) {
    if (nextIds.contains(rows_[first].id)) {
      ++first;
      continue;
    }
    qsizetype end = first + 1;
    while (end < rows_.size() && !nextIds.contains(rows_[end].id)) ++end;
    beginRemoveRows({}, int(first), int(end - 1));
    rows_.remove(first, end - first);
    endRemoveRows();
  }
  for (qsizetype i = 0; i < rows_.size(); ++i) {
    if (rows_[i].id != next[i].id) {
      // Not a change the shelf makes; start afresh rather than show it wrong.
      beginResetModel();
      rows_ = next;
      endResetModel();
      return;
    }
    if (rows_[i] == next[i]) continue;
    rows_[i] = next[i];  // its icon, once the stat found a folder
    emit dataChanged(index(int(i)), index(int(i)), {ItemRole});
  }
  if (next.size() > rows_.size()) {
    beginInsertRows({}, int(rows_.size()), int(next.size() - 1));
    rows_.append(next.mid(rows_.size()));
    endInsertRows();
  }
}
