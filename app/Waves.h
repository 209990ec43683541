#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The waves for the views: their order and their titles.
class Waves : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QList<int> all READ all CONSTANT)

 public:
  using QObject::QObject;

  // Raw values in list order: one, two, three.
  static QList<int> all();
  // The title of the wave with that raw value; empty for any other number.
  Q_INVOKABLE static QString title(int wave);
};
