#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <utility>

// A list model of value rows that each carry an `id`, for views that must keep
// a row (its delegate, whether the pointer is over it) while the list around
// it changes. The one role holds the row, under the name the subclass gives
// it. QML's type system cannot see through a class template, so the models
// derive from this plain class and keep their rows in a KeyedRows.
class KeyedListBase : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  static constexpr int RowRole = Qt::UserRole + 1;

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : keyedCount(); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != RowRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
      return {};
    return keyedRow(index.row());
  }
  QHash<int, QByteArray> roleNames() const override { return {{RowRole, roleName_}}; }

  int count() const { return keyedCount(); }

 protected:
  KeyedListBase(QByteArray roleName, QObject* parent)
      : QAbstractListModel(parent), roleName_(std::move(roleName)) {}

  virtual int keyedCount() const = 0;
  virtual QVariant keyedRow(int row) const = 0;

 private:
  template <class>
  friend class KeyedRows;
  QByteArray roleName_;
};

// The rows of a KeyedListBase. assign() makes the smallest changes by id: the
// rows that left go, in runs; then each place takes its row, kept, moved up
// or new (new ones in runs), and a kept row whose value changed is announced.
// Ids that repeat leave nothing to key rows by: the model then starts afresh.
template <class Row>
class KeyedRows {
 public:
  explicit KeyedRows(KeyedListBase* model) : model_(model) {}

  const QList<Row>& list() const { return rows_; }
  int count() const { return static_cast<int>(rows_.size()); }
  QVariant at(int row) const { return QVariant::fromValue(rows_[row]); }

  // Makes the rows `next`; false when they were already.
  bool assign(const QList<Row>& next) {
    if (next == rows_) return false;
    using Id = std::decay_t<decltype(std::declval<const Row&>().id)>;
    QSet<Id> wanted;
    for (const Row& r : next) wanted.insert(r.id);
    QSet<Id> held;
    for (const Row& r : rows_) held.insert(r.id);
    if (wanted.size() != next.size() || held.size() != rows_.size()) {
      model_->beginResetModel();
      rows_ = next;
      model_->endResetModel();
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
      model_->beginRemoveRows({}, int(first), int(end - 1));
      rows_.remove(first, end - first);
      model_->endRemoveRows();
    }
    held.clear();
    for (const Row& r : rows_) held.insert(r.id);
    // The places before i hold next's first rows; a kept row is further down.
    for (qsizetype i = 0; i < next.size(); ++i) {
      if (!held.contains(next[i].id)) {
        qsizetype end = i + 1;
        while (end < next.size() && !held.contains(next[end].id)) ++end;
        model_->beginInsertRows({}, int(i), int(end - 1));
        for (qsizetype k = i; k < end; ++k) rows_.insert(k, next[k]);
        model_->endInsertRows();
        i = end - 1;
        continue;
      }
      if (rows_[i].id != next[i].id) {
        qsizetype from = i + 1;
        while (rows_[from].id != next[i].id) ++from;
        model_->beginMoveRows({}, int(from), int(from), {}, int(i));
        rows_.move(from, i);
        model_->endMoveRows();
      }
      if (!(rows_[i] == next[i])) {
        rows_[i] = next[i];
        emit model_->dataChanged(model_->index(int(i)), model_->index(int(i)), {KeyedListBase::RowRole});
      }
    }
    return true;
  }

 private:
  KeyedListBase* model_;
  QList<Row> rows_;
};
