#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QVariant>

#include <utility>

// A list model of value rows that each carry an `id`, for views that must keep
// a row (its delegate, whether the pointer is over it) while the list around
// it changes. setRows() makes the smallest changes by id: the rows that left
// go, in runs; then each place takes its row, kept, moved up or new (new ones
// in runs), and a kept row whose value changed is announced. Ids that repeat
// leave nothing to key rows by: the model then starts afresh. The one role
// holds the row, under the name the subclass gives it.
template <class Row>
class KeyedListModel : public QAbstractListModel {
 public:
  static constexpr int RowRole = Qt::UserRole + 1;

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != RowRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
      return {};
    return QVariant::fromValue(rows_[index.row()]);
  }
  QHash<int, QByteArray> roleNames() const override { return {{RowRole, roleName_}}; }

  const QList<Row>& rows() const { return rows_; }
  int count() const { return static_cast<int>(rows_.size()); }

 protected:
  KeyedListModel(QByteArray roleName, QObject* parent)
      : QAbstractListModel(parent), roleName_(std::move(roleName)) {}

  // Makes the rows `next`; false when they were already.
  bool setRows(const QList<Row>& next) {
    if (next == rows_) return false;
    using Id = std::decay_t<decltype(std::declval<const Row&>().id)>;
    QSet<Id> wanted;
    for (const Row& r : next) wanted.insert(r.id);
    QSet<Id> held;
    for (const Row& r : rows_) held.insert(r.id);
    if (wanted.size() != next.size() || held.size() != rows_.size()) {
      beginResetModel();
      rows_ = next;
      endResetModel();
      return true;
    }
    // In runs, front to back.
    for (qsizetype first = 0; first < rows_.size();) {
      if (wanted.contains(rows_[first].id)) {
        ++first;
        continue;
      }
      qsizetype end = first + 1;
      while (end < rows_.size() && !wanted.contains(rows_[end].id)) ++end;
      beginRemoveRows({}, int(first), int(end - 1));
      rows_.remove(first, end - first);
      endRemoveRows();
    }
    held.clear();
    for (const Row& r : rows_) held.insert(r.id);
    // The places before i hold next's first rows; a kept row is further down.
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
      if (!(rows_[i] == next[i])) {
        rows_[i] = next[i];
        emit dataChanged(index(int(i)), index(int(i)), {RowRole});
      }
    }
    return true;
  }

 private:
  QByteArray roleName_;
  QList<Row> rows_;
};
