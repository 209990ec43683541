#include "spices/Brumel/WoundList.h"

#include "kit/Observable.h"

#include <QSet>

WoundList::WoundList(QObject* parent) : QAbstractListModel(parent) {}

void WoundList::setSpice(BrumelSpice* spice) {
  if (spice_ == spice) return;
  if (spice_) disconnect(spice_, nullptr, this, nullptr);
  spice_ = spice;
  if (spice_) {
    connect(spice_, &BrumelSpice::itemsChanged, this, &WoundList::refresh);
    connect(spice_, &BrumelSpice::searchChanged, this, &WoundList::refresh);
  }
  refresh();
  emit spiceChanged();
}

void WoundList::setLimit(int limit) {
  if (!assign(limit_, std::max(0, limit))) return;
  refresh();
  emit limitChanged();
}

int WoundList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant WoundList::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || role != WoundRole) {
    return {};
  }
  return QVariant::fromValue(rows_[index.row()]);
}

QHash<int, QByteArray> WoundList::roleNames() const { return {{WoundRole, "wound"}}; }

void WoundList::refresh() {
  QList<Wound> next = spice_ ? spice_->visible() : QList<Wound>();
  if (limit_ > 0 && next.size() > limit_) next.resize(limit_);
  const int before = count();

  QSet<QUuid> nextIds;
  for (const Wound& w : next) nextIds.insert(w.id);
  // Rows that go, in runs from the end so the rows ahead keep their places.
  for (qsizetype last = rows_.size() - 1; last >= 0;) {
    if (nextIds.contains(rows_[last].id)) {
      --last;
      continue;
    }
    qsizetype first = last;
    while (first > 0 && !nextIds.contains(rows_[first - 1].id)) --first;
    beginRemoveRows({}, int(first), int(last));
    rows_.remove(first, last - first + 1);
    endRemoveRows();
    last = first - 1;
  }

  // Then row by row into the new order: a row kept in place, a row moved up,
  // or a run of new rows.
  QSet<QUuid> held;
  for (const Wound& w : rows_) held.insert(w.id);
  for (qsizetype i = 0; i < next.size(); ++i) {
    if (!held.contains(next[i].id)) {
      qsizetype end = i + 1;
      while (end < next.size() && !held.contains(next[end].id)) ++end;
      beginInsertRows({}, int(i), int(end - 1));
      for (qsizetype k = i; k < end; ++k) rows_.insert(k, next[k]);
      endInsertRows();
      i = end - 1;
      continue;
    }
    if (rows_[i].id != next[i].id) {
      qsizetype from = i + 1;
      while (rows_[from].id != next[i].id) ++from;
      beginMoveRows({}, int(from), int(from), {}, int(i));
      rows_.move(from, i);
      endMoveRows();
    }
    // Only the pin and the time of an entry ever change.
    if (rows_[i].pinned != next[i].pinned || rows_[i].woundAt != next[i].woundAt) {
      rows_[i] = next[i];
      emit dataChanged(index(int(i)), index(int(i)), {WoundRole});
    }
  }
  if (count() != before) emit countChanged();
}
