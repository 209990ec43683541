#pragma once

#include "platform/Files.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The clean-up views' figures and kinds (the `Drummet` singleton of Orvik.Drummet).
class Drummet : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // Every kind's raw value, in declaration order.
  Q_PROPERTY(QStringList kinds READ kinds CONSTANT)

 public:
  using QObject::QObject;

  // Every size the clean-up shows: decimal megabytes or gigabytes ("157.3 MB").
  // A byte count from QML is a number; anything not a count shows as none.
  Q_INVOKABLE static QString asSize(double bytes);
  // What a kind is called on its tab.
  Q_INVOKABLE static QString title(const QString& kind);
  static QStringList kinds();
  // Why the Trash did not take an item, as the line under the action bar says it.
  static QString refusalReason(Files::Trashed why);
  // That line: how many items were not moved, and the first one's reason.
  static QString refusalLine(int count, Files::Trashed first);
};
