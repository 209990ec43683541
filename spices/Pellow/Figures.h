#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The gauge views' figures, written as the rest of the program writes them.
class Figures : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;
  // A share as a whole percentage, without the "%".
  Q_INVOKABLE QString percent(double share) const;
  Q_INVOKABLE QString memorySize(double bytes) const;
};
