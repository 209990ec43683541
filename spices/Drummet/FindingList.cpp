#include "spices/Drummet/FindingList.h"

#include <QSet>

FindingList::FindingList(QObject* parent) : QAbstractListModel(parent) {}

void FindingList::setSpice(DrummetSpice* spice) {
  if (spice_ == spice) return;
  if (spice_) disconnect(spice_, nullptr, this, nullptr);
  spice_ = spice;
  if (spice_) {
    connect(spice_, &DrummetSpice::findingsChanged, this, &FindingList::refresh);
    connect(spice_, &DrummetSpice::showingChanged, this, &FindingList::refresh);
  }
  refresh();
  emit spiceChanged();
}

int FindingList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant FindingList::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || role != FindingRole) {
    return {};
  }
  return QVariant::fromValue(rows_[index.row()]);
}

QHash<int, QByteArray> FindingList::roleNames() const { return {{FindingRole, "finding"}}; }

// One pass along the old rows and the new: the rows kept stand in the same
// order in both (they follow the spice's findings, whose order only a new
// scan changes), so rows go, rows come, and the kept ones change only their
// choice.
void FindingList::refresh() {
  const QList<Finding> next = spice_ ? spice_->visible() : QList<Finding>();
  const int before = count();
  QSet<QUuid> nextIds;
  for (const Finding& f : next) nextIds.insert(f.id);

  qsizetype row = 0;
  for (qsizetype i = 0; row < rows_.size() || i < next.size();) {
    const auto stays = [&](qsizetype r) { return i < next.size() && nextIds.contains(rows_[r].id); };
    if (row < rows_.size() && !stays(row)) {
      qsizetype end = row + 1;
      while (end < rows_.size() && !stays(end)) ++end;
      beginRemoveRows({}, int(row), int(end - 1));
      rows_.remove(row, end - row);
      endRemoveRows();
    } else if (row == rows_.size() || rows_[row].id != next[i].id) {
      qsizetype end = i + 1;
      while (end < next.size() && !(row < rows_.size() && rows_[row].id == next[end].id)) ++end;
      beginInsertRows({}, int(row), int(row + end - i - 1));
      for (; i < end; ++i) rows_.insert(row++, next[i]);
      endInsertRows();
    } else {
      if (rows_[row].selected != next[i].selected) {
        rows_[row] = next[i];
        emit dataChanged(index(int(row)), index(int(row)), {FindingRole});
      }
      ++row;
      ++i;
    }
  }
  if (count() != before) emit countChanged();
}
