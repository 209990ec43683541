#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// How often each test pane was created, for tests that a view is not rebuilt.
class TestCounts : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;
  Q_INVOKABLE void created(const QString& id) { counts_[id] = counts_.value(id).toInt() + 1; }
  Q_INVOKABLE int count(const QString& id) const { return counts_.value(id).toInt(); }
  Q_INVOKABLE void reset() { counts_.clear(); }

 private:
  QVariantMap counts_;
};
