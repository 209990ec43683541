#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>

// A list model of value rows that each carry a key, for views that must keep
// a row (its delegate, whether the pointer is over it) while the list around
// it changes. The one role holds the row, under the name the owner gives it;
// `count` is the number of rows, for views that show how many or none. QML's
// type system cannot see through a class template, so the models derive from
// this plain class (known to QML as KeyedList) and keep their rows in a
// KeyedRows.
class KeyedListBase : public QAbstractListModel {
  Q_OBJECT
  QML_NAMED_ELEMENT(KeyedList)
  QML_UNCREATABLE("A list is made by the model that owns it")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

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

 signals:
  void countChanged();

 protected:
  KeyedListBase(QByteArray roleName, QObject* parent)
      : QAbstractListModel(parent), roleName_(std::move(roleName)) {}

  virtual int keyedCount() const = 0;
  virtual QVariant keyedRow(int row) const = 0;

 private:
  template <class Row, auto>
  friend class KeyedRows;
  QByteArray roleName_;
};

// The rows of a KeyedListBase, keyed by `Key`: a member or a getter of Row
// (its `id` unless told). assign() makes the smallest changes by key: the rows
// that left go, in runs; then each place takes its row, kept, moved up or new
// (new ones in runs), and a kept row whose value changed is announced. Keys
// that repeat leave nothing to key rows by: the model then starts afresh.
template <class Row, auto Key = &Row::id>
class KeyedRows {
 public:
  using KeyType = std::decay_t<std::invoke_result_t<decltype(Key), const Row&>>;

  explicit KeyedRows(KeyedListBase* model) : model_(model) {}

  static KeyType keyOf(const Row& row) { return std::invoke(Key, row); }

  const QList<Row>& list() const { return rows_; }
  int count() const { return static_cast<int>(rows_.size()); }
  QVariant at(int row) const { return QVariant::fromValue(rows_[row]); }

  // Makes the rows `next`; false when they were already.
  bool assign(const QList<Row>& next) {
    if (next == rows_) return false;
    const qsizetype before = rows_.size();
    change(next);
    if (rows_.size() != before) emit model_->countChanged();
    return true;
  }

 private:
  void change(const QList<Row>& next) {
    QSet<KeyType> wanted;
    wanted.reserve(next.size());
    for (const Row& r : next) wanted.insert(keyOf(r));
    QSet<KeyType> held;
    held.reserve(rows_.size());
    for (const Row& r : rows_) held.insert(keyOf(r));
    if (wanted.size() != next.size() || held.size() != rows_.size()) {
      model_->beginResetModel();
      rows_ = next;
      model_->endResetModel();
      return;
    }
    // In runs, front to back.
    for (qsizetype first = 0; first < rows_.size();) {
      if (wanted.contains(keyOf(rows_[first]))) {
        ++first;
        continue;
      }
      qsizetype end = first + 1;
      while (end < rows_.size() && !wanted.contains(keyOf(rows_[end]))) ++end;
      model_->beginRemoveRows({}, int(first), int(end - 1));
      rows_.remove(first, end - first);
      model_->endRemoveRows();
    }
    held.clear();
    for (const Row& r : rows_) held.insert(keyOf(r));
    // The places before i hold next's first rows; a kept row is further down.
    for (qsizetype i = 0; i < next.size(); ++i) {
      if (!held.contains(keyOf(next[i]))) {
        qsizetype end = i + 1;
        while (end < next.size() && !held.contains(keyOf(next[end]))) ++end;
        model_->beginInsertRows({}, int(i), int(end - 1));
        // One shift for the whole run, not one per row.
        rows_.insert(i, end - i, Row{});
        std::copy(next.cbegin() + i, next.cbegin() + end, rows_.begin() + i);
        model_->endInsertRows();
        i = end - 1;
        continue;
      }
      if (keyOf(rows_[i]) != keyOf(next[i])) {
        qsizetype from = i + 1;
        while (keyOf(rows_[from]) != keyOf(next[i])) ++from;
        model_->beginMoveRows({}, int(from), int(from), {}, int(i));
        rows_.move(from, i);
        model_->endMoveRows();
      }
      if (!(rows_[i] == next[i])) {
        rows_[i] = next[i];
        emit model_->dataChanged(model_->index(int(i)), model_->index(int(i)), {KeyedListBase::RowRole});
      }
    }
  }

  KeyedListBase* model_;
  QList<Row> rows_;
};

// A keyed list its owner fills with assign(): for a model that keeps a list
// of its own and hands the views the model rather than a copy.
template <class Row, auto Key = &Row::id>
class KeyedList final : public KeyedListBase {
 public:
  explicit KeyedList(QByteArray roleName, QObject* parent = nullptr) : KeyedListBase(std::move(roleName), parent) {}

  const QList<Row>& list() const { return rows_.list(); }
  bool assign(const QList<Row>& next) { return rows_.assign(next); }

 protected:
  int keyedCount() const override { return rows_.count(); }
  QVariant keyedRow(int row) const override { return rows_.at(row); }

 private:
  KeyedRows<Row, Key> rows_{this};
};
