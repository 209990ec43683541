#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The shelf views' figures, written as the rest of the program writes them.
class ShelfFigures : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;
  // A file size as the file manager shows one (multiples of 1000, any unit).
  Q_INVOKABLE QString fileSize(double bytes) const;
};
