#pragma once

#include "kit/Defaults.h"

#include <QList>
#include <QMap>

// Defaults kept in memory, for tests: records every write in order.
class MemoryDefaults final : public Defaults {
  Q_OBJECT
 public:
  using Defaults::Defaults;
  QVariant object(const QString& key) const override { return values_.value(key); }
  void setObject(const QString& key, const QVariant& value) override;
  void remove(const QString& key) override;
  QStringList keys() const override { return values_.keys(); }
  // Empty unless a test gives it a file to stand for, so files kept beside one
  // land in the test's own folder.
  QString path() const override { return path_; }
  void setPath(const QString& path) { path_ = path; }

  // Seeds a value of any type without logging it, as if a previous run had stored it.
  void seed(const QString& key, const QVariant& value) { values_.insert(key, value); }
  struct Write {
    QString key;
    QVariant value;  // invalid for a removal
  };
  const QList<Write>& writes() const { return writes_; }
  void clearWrites() { writes_.clear(); }

 private:
  QMap<QString, QVariant> values_;
  QList<Write> writes_;
  QString path_;
};
